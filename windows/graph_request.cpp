// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/graph_request.h"

#include <string>
#include <string_view>

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

GraphSource graphSourceOf(const tasks::CurveSource& source) {
    QStringList parameters;
    for (const std::string& parameter : source.parameters)
        parameters.append(fromUtf8(parameter));
    return {.bottomAxisTitle = fromUtf8(source.titles.bottomAxis),
            .chartTitle = fromUtf8(source.titles.chart),
            .parameters = parameters,
            .curve = source.points};
}
