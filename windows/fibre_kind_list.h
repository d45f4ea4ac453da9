// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The radial offset fibre kinds as the windows show them, from the tasks' kind table; a kind is
// the index of its list item.

#include <QString>

#include <cstddef>

class QComboBox;

namespace fibre_kind_list {

QString menuText(std::size_t kind);
QString coefficientText(std::size_t kind);

// Fills a kind list with the four kinds in their order, none chosen.
void fill(QComboBox* list);

} // namespace fibre_kind_list
