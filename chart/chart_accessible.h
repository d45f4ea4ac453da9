// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// Lets Qt's accessibility interface ask the chart: it reads as its title, its summary as its
// description and its readout as its text. Idempotent; every chart runs it as it is made.
void installChartAccessibleInterface();

} // namespace toolkit
