/*
 * Fills "%s" placeholders with values in order, and strips blanks and double quotes from settings
 * put into engine arguments.
 */
#include "engine/TextFormat.h"

namespace engine {

std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string_view> values) {
    constexpr std::string_view kPlaceholder = "%s";
    std::string text;
    auto value = values.begin();
    std::size_t from = 0;
    // Placeholders past the last value stay as a literal "%s" and extra values are dropped; the
    // search resumes in the format, so a value's own "%s" is never replaced.
    for (std::size_t at = format.find(kPlaceholder); at != std::string_view::npos && value != values.end();
         at = format.find(kPlaceholder, from)) {
        text.append(format.substr(from, at - from)).append(*value++);
        from = at + kPlaceholder.size();
    }
    text.append(format.substr(from));
    return text;
}

std::string ArgumentText(std::string_view setting) {
    std::string text;
    for (const char c : setting) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
        if (!blank && c != '"') text += c;
    }
    return text;
}

}  // namespace engine
