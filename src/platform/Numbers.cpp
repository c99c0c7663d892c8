/*
 * Converts numbers to and from text through std::to_chars and std::from_chars, which ignore the
 * locale. The leading parsers skip C whitespace and a '+' first and stop at the first non-number
 * character; the whole-text parsers require from_chars to consume every character.
 */
#include "platform/Numbers.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace platform {
namespace {

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view SkipSpaces(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) ++i;
    return text.substr(i);
}

// A leading '+' is dropped, since from_chars takes only '-'; "+-5" stays
// unparsable, as it is for the C library.
std::string_view WithoutPlus(std::string_view text) {
    // The size check keeps a lone "+" as it is, so it still fails to parse.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') return text.substr(1);
    return text;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = WithoutPlus(text);
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, a parse error or trailing characters all give none: "12 " fails because the
    // space is left over, and leading spaces are not skipped here.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    char buffer[400];   // the largest double in fixed notation needs 309 digits plus decimals
    if (decimals < 0) decimals = 0;
    // Clamping keeps the 309 integer digits plus 60 decimals, a sign and the point inside the
    // 400-byte buffer.
    if (decimals > 60) decimals = 60;
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return std::isnan(value) ? "nan" : "inf";
    return std::string(buffer, end);
}

int ParseLeadingInt(std::string_view text) {
    text = WithoutPlus(SkipSpaces(text));
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports out of range only after reading digits, so text is not empty here;
    // "99999999999999999999" gives INT_MAX.
    if (error == std::errc::result_out_of_range) return text.front() == '-' ? INT_MIN : INT_MAX;
    if (error != std::errc()) return 0;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double ParseLeadingDouble(std::string_view text) {
    text = WithoutPlus(SkipSpaces(text));
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0.0;
}

std::optional<double> ParseDouble(std::string_view text) { return ParseWhole<double>(text); }

std::optional<long long> ParseInteger(std::string_view text) { return ParseWhole<long long>(text); }

}  // namespace platform
