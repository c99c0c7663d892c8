// Filling the fixed texts of engine command lines.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// `format` with each "%s" replaced by the next value, in order; numbers are
// formatted by the caller (C locale).
std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string_view> values);

// A setting text as it goes inside one engine argument: blanks and double
// quotes are left out, so no setting can end its argument or add options.
std::string ArgumentText(std::string_view setting);

}  // namespace engine
