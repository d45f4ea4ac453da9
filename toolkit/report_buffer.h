#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

// A window's hidden report: an ordered list of lines, new lines inserted at the top positions.
class ReportBuffer {
public:
    explicit ReportBuffer(QStringList lines = {})
        : lines_(std::move(lines)) {}

    const QStringList& lines() const { return lines_; }
    qsizetype count() const { return lines_.size(); }
    // Inserts at `position`; a position past the end appends.
    void insert(qsizetype position, const QString& line);
    // The lines of one command at the top, in their order: the latest command stands first.
    void insertAtTop(const QStringList& lines);
    void clear() { lines_.clear(); }

private:
    QStringList lines_;
};

} // namespace toolkit
