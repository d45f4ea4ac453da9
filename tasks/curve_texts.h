// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A graph source's titles and the loss curve written out as text.

#include <cstddef>
#include <functional>
#include <span>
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
// line break; a number has 17 significant digits, enough to read the double back exactly, and
// zero of either sign is "0".
inline constexpr std::string_view csvByteOrderMark = "\xEF\xBB\xBF";
void appendCsvField(std::string& text, std::string_view field, char columnSeparator);
void appendFullPrecision(std::string& text, double value, std::string_view decimalSeparator);
char csvColumnSeparator(std::string_view decimalSeparator);
// A column title for plain CSV, whose header holds no quoted field: "Смещение, мкм" becomes
// "Смещение (мкм)"; any other comma a ";", a quote an apostrophe, a line break a space.
std::string plainCsvTitle(std::string_view title);

// The longest text of a number with 17 digits besides its separator: "-", 17 digits, "e-308".
// (23 bytes; the buffer of std::to_chars needs one more for its point.)
inline constexpr std::size_t fullPrecisionMaxLength = 23;
// The same into `out`, which has room for fullPrecisionMaxLength bytes and the separator;
// returns the end. Allocates nothing.
char* formatFullPrecision(char* out, double value, std::string_view decimalSeparator);

enum class CurveFormat {
    // x, a tab and y in the general number format; each line ended by LF.
    Text,
    // Spreadsheet data (the CSV of the graph window's export): a byte-order mark, a header row
    // with the axis titles, then every point with 17 significant digits; columns split by ";"
    // when the decimal separator is ",", else by ","; every row ended by CR LF.
    Csv,
    // Plain CSV for programs (RFC 4180): no byte-order mark, "," between columns, "." in
    // numbers whatever the separator, a header of plainCsvTitle()s, 17 significant digits,
    // every row ended by CR LF.
    PlainCsv,
};

// Writes a loss curve's points as they come, into a block of about 64 KiB handed to
// `writeBlock` whenever it fills and by finish(): the memory stays the same at any curve size.
// The CSV header goes out with the first points, or by finish().
class CurveWriter {
public:
    using BlockWrite = std::function<void(std::string_view block)>;

    CurveWriter(CurveFormat format, const CurveTitles& titles, std::string_view decimalSeparator,
                BlockWrite writeBlock);

    // The next points, x and y of one length.
    void write(std::span<const double> x, std::span<const double> y);
    // Hands over the rest of the block.
    void finish();
    std::size_t pointCount() const { return points_; }

private:
    void makeRoom();
    void writeHeader();

    CurveFormat format_;
    std::string separator_;
    char columnSeparator_;
    BlockWrite writeBlock_;
    std::string header_; // still to write
    std::vector<char> block_;
    std::size_t used_ = 0;
    std::size_t points_ = 0;
};

} // namespace tasks
