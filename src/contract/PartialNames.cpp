/*
 * Builds and recognises the partial names of an output. The stem keeps as many leading bytes of
 * the output name as leave room for the dot, the six letters and the suffix within the folder's
 * longest name. IsPartialNameOf checks a name against that same stem.
 */
#include "contract/PartialNames.h"

namespace contract {

std::string PartialNameStem(std::string_view outputName, std::size_t longest) {
    const std::size_t added = 1 + kUniqueLetters + kPartialSuffix.size();
    // With a longest name of 255 bytes, 12 bytes are added, so the stem keeps at most 243; a limit
    // of 12 or less leaves an empty stem.
    std::size_t bytes = longest > added ? longest - added : 0;
    if (outputName.size() <= bytes) return std::string(outputName);
    while (bytes > 0 && (static_cast<unsigned char>(outputName[bytes]) & 0xC0) == 0x80) --bytes;
    return std::string(outputName.substr(0, bytes));
}

bool IsPartialNameOf(std::string_view name, std::string_view outputName, std::size_t longest) {
    const std::string stem = PartialNameStem(outputName, longest);
    if (name.size() != stem.size() + 1 + kUniqueLetters + kPartialSuffix.size()) return false;
    if (!name.starts_with(stem) || !name.ends_with(kPartialSuffix) || name[stem.size()] != '.') return false;
    const std::string_view letters = name.substr(stem.size() + 1, kUniqueLetters);
    return letters.find_first_not_of(kUniqueLetterSet) == std::string_view::npos;
}

}  // namespace contract
