/*
 * Builds the message naming each file AddFiles left out, by file name and reason. An unidentified
 * file's reason is judged anew from the file system.
 */
#include "model/LeftOutFiles.h"

#include "model/ModelTexts.h"
#include "platform/Paths.h"

namespace model {
namespace {

std::string Entry(const std::string& path, const std::string& reason) {
    return std::string(platform::FileNamePart(path)) + texts::kBecause + reason;
}

}  // namespace

std::string UnidentifiedReason(const std::string& path) {
    // Checked in this order, so a missing path is reported as missing rather than as unreadable or
    // not a file.
    if (!platform::FileExists(path)) return texts::kMissing;
    if (!platform::IsRegularFile(path)) return texts::kNotAFile;
    if (!platform::IsReadable(path)) return texts::kUnreadable;
    return texts::kNotIdentified;
}

std::optional<std::string> LeftOutText(const AddedFiles& added) {
    const std::size_t count = added.unidentified.size() + added.unnamed.size();
    if (count == 0) return std::nullopt;
    std::string text = count == 1 ? texts::kLeftOutOne : std::to_string(count) + texts::kLeftOutMany;
    // Starts empty, so the first entry follows the count text directly and each later one follows
    // "; ".
    std::string separator;
    for (const std::string& path : added.unidentified) {
        text += separator + Entry(path, UnidentifiedReason(path));
        separator = "; ";
    }
    for (const std::string& path : added.unnamed) {
        text += separator + Entry(path, texts::kNoFreeName);
        separator = "; ";
    }
    return text;
}

}  // namespace model
