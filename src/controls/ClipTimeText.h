// The test the property list makes on every keystroke in its edit box: does
// the text hold a complete clip time of the form hh:mm:ss.cc?
#pragma once

#include <string_view>

namespace controls {

// True when `text` has at least 11 characters and, without the blanks at
// either end, exactly 11 remain with ':' ':' '.' in places 3, 6 and 9
// (counting from 1). The digits themselves are not checked.
bool IsCompleteClipTime(std::string_view text);

}  // namespace controls
