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

enum class FileType { Png, Svg, Csv };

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
// The chart as drawn, `pixelRatio` device pixels per widget pixel.
QByteArray pngBytes(const toolkit::Chart& chart, qreal pixelRatio);
#ifndef ATTENUATOR_WITHOUT_SVG
// The chart as drawn, as vectors: titles and tick labels as text, lines as lines.
QByteArray svgBytes(const toolkit::Chart& chart);
#endif

// Writes the file atomically; raises core::FileError as the save dialog's writes do.
void writeFile(const QString& path, FileType type, const toolkit::Chart& chart, qreal pixelRatio);

} // namespace chart_export
