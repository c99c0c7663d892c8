// The engine's side of the exchange folder: reads vctrl.dat, writes vprog.dat
// and videoinfo.dat (layouts in contract/ExchangeRecords.h). Writes go through
// a temporary file and a rename, so the converter never reads half a record.
// Without a folder (a run by hand) nothing is read or written.
#pragma once

#include <string>

#include "contract/ExchangeRecords.h"

namespace kestrava {

class ExchangeFiles {
public:
    explicit ExchangeFiles(std::string folder);

    // Any thread; never blocks. A missing or short vctrl.dat, or one that is
    // not a regular file, counts as Run.
    exchange::EngineCommand ReadCommand() const;
    // Any thread; a failed write is skipped (the next one replaces it).
    void WriteProgress(exchange::Progress seconds) const;
    // Throws EngineError when the record cannot be written.
    void WriteVideoInfo(const exchange::VideoInfo& info) const;

private:
    std::string PathOf(const char* name) const;

    std::string folder_;
};

}  // namespace kestrava
