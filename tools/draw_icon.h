// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>

// Writes the application icon into `folder`: application_icon.svg and application_icon_<N>.png
// for the sizes of the hicolor theme. Returns false when a file cannot be written.
bool drawApplicationIcon(const QDir& folder);
