#include "tasks/curve_texts.h"

#include "core/number_format.h"

#include <array>
#include <charconv>

namespace tasks {

namespace {

// 17 significant digits, enough to read every double back exactly; no printf, so the digits
// are the same on every C runtime.
std::string fullPrecision(double value, std::string_view separator) {
    // Zero of either sign is "0", as in the general number format.
    if (value == 0)
        return "0";
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, 17);
    std::string text;
    for (const char* c = buffer.data(); c != written.ptr; ++c) {
        if (*c == '.')
            text += separator;
        else
            text += *c;
    }
    return text;
}

// A field quoted when it holds the column separator, a quote or a line break.
std::string csvField(std::string_view text, char columnSeparator) {
    if (text.find_first_of(std::string{columnSeparator, '"', '\r', '\n'}) == std::string::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string curvePointLine(const CurvePoint& point, std::string_view separator) {
    return core::formatGeneral(point.x, separator) + '\t' + core::formatGeneral(point.y, separator);
}

std::string curveCsv(std::string_view xTitle, std::string_view yTitle,
                     const std::vector<CurvePoint>& points, std::string_view separator) {
    const char columnSeparator = separator == "," ? ';' : ',';
    std::string text = "\xEF\xBB\xBF";
    text += csvField(xTitle, columnSeparator) + columnSeparator +
            csvField(yTitle, columnSeparator) + "\r\n";
    for (const CurvePoint& point : points)
        text += fullPrecision(point.x, separator) + columnSeparator +
                fullPrecision(point.y, separator) + "\r\n";
    return text;
}

} // namespace tasks
