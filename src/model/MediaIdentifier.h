// How the list commands learn a source's length and picture size. The engine
// side implements it with identify runs; tests implement it with fixed facts.
//
// Threads: called on the user-interface thread; a call may block until the
// engine's identify run has ended.
#pragma once

#include <optional>
#include <string>

namespace model {

struct MediaFacts {
    double duration = 0.0;   // seconds
    int width = 0;
    int height = 0;
};

class MediaIdentifier {
public:
    virtual ~MediaIdentifier() = default;
    // Identifies a file; nothing when it could not be identified (no record,
    // or a duration of 0).
    virtual std::optional<MediaFacts> IdentifyFile(const std::string& path) = 0;
    // The facts of the DVD title the DVD dialog identified last, read again
    // without a new identify run; nothing when none can be read or its
    // duration is 0.
    virtual std::optional<MediaFacts> LastIdentifiedTitle() = 0;
};

}  // namespace model
