// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A graph source's titles and the loss curve written out as text.

#include <string>
#include <string_view>
#include <vector>

namespace tasks {

struct CurveTitles {
    std::string_view bottomAxis;
    std::string_view chart;
};

inline constexpr std::string_view leftAxisTitle = "Затухание, дБ";
// The pieces of such data. A field is quoted when it holds the column separator, a quote or a
// line break; a number has 17 significant digits, enough to read the double back exactly.
inline constexpr std::string_view csvByteOrderMark = "\xEF\xBB\xBF";
void appendCsvField(std::string& text, std::string_view field, char columnSeparator);
void appendFullPrecision(std::string& text, double value, std::string_view decimalSeparator);
char csvColumnSeparator(std::string_view decimalSeparator);

struct CurvePoint {
    double x;
    double y;
};

// One point: x, a tab and y in the general number format.
std::string curvePointLine(const CurvePoint& point, std::string_view separator);

// Spreadsheet data (the CSV of the graph window's export): a byte-order mark, a header row with
// the axis titles, then every point with 17 significant digits; columns split by ";" when the
// decimal separator is ",", else by ","; every row ended by CR LF.
std::string curveCsv(std::string_view xTitle, std::string_view yTitle,
                     const std::vector<CurvePoint>& points, std::string_view separator);

} // namespace tasks
