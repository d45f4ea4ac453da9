#include "toolkit/report_buffer.h"

#include <algorithm>

namespace toolkit {

void ReportBuffer::insert(qsizetype position, const QString& line) {
    lines_.insert(std::clamp<qsizetype>(position, 0, lines_.size()), line);
}

void ReportBuffer::insertAtTop(const QStringList& lines) {
    for (qsizetype position = 0; position < lines.size(); ++position)
        insert(position, lines[position]);
}

} // namespace toolkit
