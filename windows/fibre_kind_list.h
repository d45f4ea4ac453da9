// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The radial offset fibre kinds as the windows show them, from the models' descriptor table.

#include "models/fibre_kinds.h"

#include <QString>

class QComboBox;

namespace fibre_kind_list {

QString listText(models::RadialFibreKind kind);
QString menuText(models::RadialFibreKind kind);
QString coefficientText(models::RadialFibreKind kind);

// Fills a kind list with the four kinds in their order, none chosen.
void fill(QComboBox* list);

} // namespace fibre_kind_list
