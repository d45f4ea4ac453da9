// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The graph window's chart taken out of the program: its points as a table for a spreadsheet,
// its picture as PNG or SVG. What is taken is the chart as drawn, never the readout.

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace toolkit {
class Chart;
}

namespace chart_export {

enum class FileType { Png, Svg, Csv, PlainCsv };

// The export dialog's names of the two CSV types, each a sentence saying which is which.
inline constexpr const char* spreadsheetCsvFilter =
    "Данные CSV для электронной таблицы: с BOM, разделители как в окне, при десятичной запятой "
    "«;» между столбцами (*.csv)";
inline constexpr const char* plainCsvFilter =
    "Данные CSV для программ (gnuplot, numpy, pandas): «,» между столбцами, «.» в числах при "
    "любой локали (*.csv)";

// A header row with the axis titles, then row by row the points of every shown curve, each
// curve in two columns (x, y), in full precision (17 significant digits) with the chart's
// decimal separator; a shorter curve leaves its cells empty. A field holding the column
// separator, a quote or a line break is quoted. UTF-8.
std::string dataTable(const toolkit::Chart& chart, char columnSeparator, std::string_view lineEnd);
// For the clipboard: tab separated, lines ended by LF.
QString clipboardText(const toolkit::Chart& chart);
// UTF-8 with a byte-order mark; ";" between columns when the decimal separator is ",", else
// ","; lines ended by CR LF.
std::string csvText(const toolkit::Chart& chart);
// For programs (gnuplot, numpy, pandas), the same under every locale (RFC 4180): no byte-order
// mark, "," between columns, "." in numbers, a header without a comma or a quote
// (tasks::plainCsvTitle); lines ended by CR LF.
std::string plainCsvText(const toolkit::Chart& chart);
// The chart as drawn, `pixelRatio` device pixels per widget pixel.
QByteArray pngBytes(const toolkit::Chart& chart, qreal pixelRatio);
#ifndef ATTENUATOR_WITHOUT_SVG
// The chart as drawn, as vectors: titles and tick labels as text, lines as lines.
QByteArray svgBytes(const toolkit::Chart& chart);
#endif

// Writes the file atomically; raises core::FileError as the save dialog's writes do.
void writeFile(const QString& path, FileType type, const toolkit::Chart& chart, qreal pixelRatio);

} // namespace chart_export
