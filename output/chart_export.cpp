// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/chart_export.h"

#include "chart/chart.h"
#include "core/errors.h"
#include "output/report_file.h"
#include "tasks/curve_texts.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#ifndef ATTENUATOR_WITHOUT_SVG
#include <QSvgGenerator>
#endif

#include <algorithm>
#include <vector>

namespace chart_export {

namespace {

using tasks::appendCsvField;
using tasks::appendFullPrecision;

std::string decimalSeparatorOf(const toolkit::Chart& chart) {
    return chart.decimalSeparator().toStdString();
}

#ifndef ATTENUATOR_WITHOUT_SVG
// Qt writes a line of text as one <text> element per run of one script ("a = 3 ", "мкм"), each
// at the place the window's font gives it: with another font the runs overlap or part, and the
// blank that ends the first is followed by a gap. A run that ends with a blank and the next one
// on its line with the same font (tick labels never end with one) become one element, which the
// viewer lays out itself.
QString withWholeLines(QString svg) {
    static const QRegularExpression neighbours(
        QStringLiteral("(<text [^>]*? y=\"([^\"]*)\"([^>]*)>[^<]* )</text>\n"
                       "<text [^>]*? y=\"\\2\"\\3>([^<]*)</text>"));
    for (;;) {
        const qsizetype length = svg.size();
        svg.replace(neighbours, QStringLiteral("\\1\\4</text>"));
        if (svg.size() == length)
            return svg;
    }
}

// Each face named with the fallbacks that every system has, so that a viewer without it draws a
// face like it rather than its default serif one.
QString withFallbackFaces(QString svg) {
    static const QRegularExpression face(QStringLiteral("font-family=\"([^\"]*)\""));
    QString named;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator found = face.globalMatch(svg); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        QStringList faces{match.captured(1)};
        for (const QString fallback : {"Liberation Sans", "Arial", "sans-serif"})
            if (!faces.contains(fallback, Qt::CaseInsensitive))
                faces << fallback;
        for (QString& name : faces)
            if (name.contains(' '))
                name = "'" + name + "'";
        named += svg.mid(from, match.capturedStart() - from) + "font-family=\"" + faces.join(", ") +
                 "\"";
        from = match.capturedEnd();
    }
    return named + svg.mid(from);
}
#endif

} // namespace

namespace {

// How a table is written: its separators, and its column titles as they are or plain.
struct TableStyle {
    char columnSeparator;
    std::string_view lineEnd;
    std::string decimalSeparator;
    bool plainTitles;
};

std::string styledTable(const toolkit::Chart& chart, const TableStyle& style) {
    const char columnSeparator = style.columnSeparator;
    const std::string_view lineEnd = style.lineEnd;
    const std::string& decimalSeparator = style.decimalSeparator;
    const auto title = [&](const QString& text) {
        return style.plainTitles ? tasks::plainCsvTitle(text.toStdString()) : text.toStdString();
    };
    const std::vector<const toolkit::LineSeries*> curves = chart.shownSeries();
    const std::string xTitle = title(chart.bottomAxisTitle());
    std::string text;
    std::size_t rows = 0;
    for (std::size_t index = 0; index < curves.size(); ++index) {
        if (index > 0)
            text += columnSeparator;
        appendCsvField(text, xTitle, columnSeparator);
        text += columnSeparator;
        QString yTitle = chart.leftAxisTitle();
        if (curves.size() > 1 && !curves[index]->name().isEmpty())
            yTitle += " (" + curves[index]->name() + ")";
        appendCsvField(text, title(yTitle), columnSeparator);
        rows = std::max(rows, curves[index]->count());
    }
    text += lineEnd;
    // About two numbers of 20 characters per curve and row.
    text.reserve(text.size() + rows * curves.size() * 44);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t index = 0; index < curves.size(); ++index) {
            if (index > 0)
                text += columnSeparator;
            const std::vector<QPointF>& points = curves[index]->points();
            if (row < points.size()) {
                appendFullPrecision(text, points[row].x(), decimalSeparator);
                text += columnSeparator;
                appendFullPrecision(text, points[row].y(), decimalSeparator);
            } else {
                text += columnSeparator;
            }
        }
        text += lineEnd;
    }
    return text;
}

} // namespace

std::string dataTable(const toolkit::Chart& chart, char columnSeparator, std::string_view lineEnd) {
    return styledTable(chart, {.columnSeparator = columnSeparator,
                               .lineEnd = lineEnd,
                               .decimalSeparator = decimalSeparatorOf(chart),
                               .plainTitles = false});
}

QString clipboardText(const toolkit::Chart& chart) {
    const std::string text = dataTable(chart, '\t', "\n");
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string csvText(const toolkit::Chart& chart) {
    const char columnSeparator = tasks::csvColumnSeparator(decimalSeparatorOf(chart));
    return std::string(tasks::csvByteOrderMark) + dataTable(chart, columnSeparator, "\r\n");
}

std::string plainCsvText(const toolkit::Chart& chart) {
    return styledTable(
        chart,
        {.columnSeparator = ',', .lineEnd = "\r\n", .decimalSeparator = ".", .plainTitles = true});
}

QByteArray pngBytes(const toolkit::Chart& chart, qreal pixelRatio) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!chart.renderImage(pixelRatio).save(&buffer, "PNG"))
        throw core::FileError("Stream write error");
    return bytes;
}

#ifndef ATTENUATOR_WITHOUT_SVG
QByteArray svgBytes(const toolkit::Chart& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(chart.size());
    generator.setViewBox(QRect(QPoint(), chart.size()));
    generator.setTitle(chart.titleLines().join(' '));
    QPainter painter(&generator);
    chart.drawChart(painter);
    painter.end();
    return withFallbackFaces(withWholeLines(QString::fromUtf8(bytes))).toUtf8();
}
#endif

void writeFile(const QString& path, FileType type, const toolkit::Chart& chart, qreal pixelRatio) {
    if (type == FileType::Csv || type == FileType::PlainCsv) {
        report_file::writeBytes(path, type == FileType::Csv ? csvText(chart) : plainCsvText(chart));
        return;
    }
#ifdef ATTENUATOR_WITHOUT_SVG
    report_file::writeBytes(path, pngBytes(chart, pixelRatio));
#else
    report_file::writeBytes(path,
                            type == FileType::Png ? pngBytes(chart, pixelRatio) : svgBytes(chart));
#endif
}

} // namespace chart_export
