// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/fibre_kind_list.h"

#include <QComboBox>

namespace fibre_kind_list {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString listText(models::RadialFibreKind kind) {
    return fromUtf8(models::fibreKind(kind).listText);
}

QString menuText(models::RadialFibreKind kind) {
    return fromUtf8(models::fibreKind(kind).menuText);
}

QString coefficientText(models::RadialFibreKind kind) {
    return fromUtf8(models::fibreKind(kind).coefficientText);
}

void fill(QComboBox* list) {
    for (const models::FibreKindDescriptor& descriptor : models::fibreKinds)
        list->addItem(listText(descriptor.kind));
    list->setCurrentIndex(-1);
}

} // namespace fibre_kind_list
