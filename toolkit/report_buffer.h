// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

class ReportBuffer;

// Where one command writes its lines: each appended line stands below the one before, all of
// them above the lines that were there. A command stopped part way leaves what it appended.
class ReportBlock {
public:
    void append(const QString& line);
    void append(const QStringList& lines);

private:
    friend class ReportBuffer;
    explicit ReportBlock(ReportBuffer& buffer)
        : buffer_(buffer) {}

    ReportBuffer& buffer_;
    qsizetype next_ = 0;
};

// A window's hidden report: an ordered list of lines, new lines inserted at the top positions.
class ReportBuffer {
public:
    explicit ReportBuffer(QStringList lines = {})
        : lines_(std::move(lines)) {}

    const QStringList& lines() const { return lines_; }
    qsizetype count() const { return lines_.size(); }
    // A block at the top: the latest command's lines stand first, in their order.
    ReportBlock blockAtTop() { return ReportBlock(*this); }
    void insertAtTop(const QStringList& lines) { blockAtTop().append(lines); }
    void clear() { lines_.clear(); }

private:
    friend class ReportBlock;

    QStringList lines_;
};

} // namespace toolkit
