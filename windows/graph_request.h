// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A task's curve as the graph window takes it: its titles and parameters as Qt texts.

#include "output/graph_source.h"
#include "tasks/curve_reader.h"

GraphSource graphSourceOf(const tasks::CurveSource& source);
