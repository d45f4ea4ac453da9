// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/fibre_kind_list.h"

#include "tasks/kind_texts.h"

#include <QComboBox>

namespace fibre_kind_list {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString menuText(std::size_t kind) {
    return fromUtf8(tasks::radialKindTexts()[kind].menuText);
}

QString coefficientText(std::size_t kind) {
    return fromUtf8(tasks::radialKindTexts()[kind].coefficientText);
}

void fill(QComboBox* list) {
    for (const tasks::RadialKindTexts& kind : tasks::radialKindTexts())
        list->addItem(fromUtf8(kind.listText));
    list->setCurrentIndex(-1);
}

} // namespace fibre_kind_list
