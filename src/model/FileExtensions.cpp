#include "model/FileExtensions.h"

#include "platform/Paths.h"

namespace model {
namespace {

// Where the extension starts: its ".", or the end of a path without one.
std::size_t ExtensionDot(std::string_view path) {
    const std::size_t nameStart = path.size() - platform::FileNamePart(path).size();
    const std::size_t dot = path.rfind('.');
    return dot != std::string_view::npos && dot >= nameStart ? dot : path.size();
}

}  // namespace

std::string_view StripExtension(std::string_view path) {
    return path.substr(0, ExtensionDot(path));
}

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
    std::string result(StripExtension(path));
    result += extension;
    return result;
}

}  // namespace model
