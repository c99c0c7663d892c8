// The output file while it is written. It is a new file created beside the
// target under a name of its own, exclusively and without following links,
// so whatever already lies in the folder (a leftover, or a link planted to
// the source) is never written through. Once complete it is renamed to the
// target; otherwise it is removed.
//
// Its name is the target's, cut short enough that the temporary name fits
// the file system whatever the target's length, plus ".XXXXXX.part".
#pragma once

#include <optional>
#include <string>

#include "DescriptorIo.h"

namespace kestrava {

// Used by the pipeline thread only.
class PartialFile {
public:
    // Creates the target's folder when needed, then the file. Throws
    // EngineError "cannot write "<target>": <why>", also when the target's
    // own name is too long for its folder.
    explicit PartialFile(std::string target);
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    // The muxer's `pb`.
    AVIOContext* Io() const { return io_->Context(); }

    // Writes out what is buffered, closes the file and renames it to the
    // target. Throws EngineError "cannot write "<target>": <why>"; the file
    // is then removed.
    void Commit();

private:
    [[noreturn]] void CannotWrite(const std::string& why) const;

    std::string target_;
    std::string path_;
    std::optional<DescriptorIo> io_;
    bool committed_ = false;
};

}  // namespace kestrava
