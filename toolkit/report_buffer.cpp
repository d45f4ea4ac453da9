// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/report_buffer.h"

namespace toolkit {

void ReportBlock::append(const QString& line) {
    buffer_.lines_.insert(next_++, line);
}

void ReportBlock::append(const QStringList& lines) {
    for (const QString& line : lines)
        append(line);
}

} // namespace toolkit
