// Identify runs: the engine is started in its identify mode on a file or a
// DVD title, writes videoinfo.dat into the exchange folder and ends.
//
// Threads: the user-interface thread (adding files, the DVD dialog) and the
// conversion thread (measuring a split piece) each use their own calls; a
// call blocks its thread until the engine has ended, for at most the wait
// limit. Two runs must not overlap: the refusal while an engine runs is the
// only guard.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/EngineExchange.h"

namespace engine {

enum class IdentifyRun : int {
    Started,      // started without waiting
    Finished,     // the engine ended within the wait limit
    EngineBusy,   // refused: an engine already runs (the caller shows texts::kEngineBusy)
    NotStarted,   // the engine could not be started
    TimedOut,     // ended by force after the wait limit; any record it left is deleted
};

inline constexpr std::chrono::milliseconds kIdentifyWaitLimit{60000};

using MessageSink = std::function<void(const std::string&)>;

// The identify command line for a file path (quoted) or, when bare, a DVD
// selector (inserted as it is).
std::string IdentifyCommand(const std::string& source, bool bare, std::string_view enginePath,
                            std::string_view exchangeFolder);

// " dvd://N -dvd-device ROOT ": title N (1-based) of the disc in the drive
// whose root is ROOT ("E:\").
std::string DvdTitleSource(int title, const std::string& driveRoot);

// The sequence every caller uses: bind to the exchange folder, delete
// videoinfo.dat, write Stop (so the engine ends right after identifying),
// then run and wait. Afterwards the caller reads the record and applies its
// own acceptance rule.
IdentifyRun IdentifySource(EngineExchange& exchange, const std::string& source, bool bare,
                           std::chrono::milliseconds waitLimit = kIdentifyWaitLimit);

// Identifies a file; true when accepted: the record was read and its
// duration is not 0. Shows the refusal when an engine already runs.
bool IdentifyFile(EngineExchange& exchange, const std::string& path, const MessageSink& showMessage,
                  std::chrono::milliseconds waitLimit = kIdentifyWaitLimit);

struct OutputFacts {
    double length;   // seconds
    bool video;      // it has a picture
};

// What an identify run tells of a media file the program wrote; none when it
// cannot be measured (no record, or a length that is not a finite number
// above 0). Measured with the exchange files of the folder `exchange` is
// bound to (a conversion slot's own).
std::optional<OutputFacts> MeasureOutput(EngineExchange& exchange, const std::string& path);

// The length in seconds of such a file, as MeasureOutput.
std::optional<double> MeasureLength(EngineExchange& exchange, const std::string& path);

// Identifies a DVD title (1-based); true when accepted: the duration is
// greater than 0. exchange.Info() then holds the title's record. Shows the
// refusal when an engine already runs.
bool IdentifyDvdTitle(EngineExchange& exchange, const std::string& driveRoot, int title,
                      const MessageSink& showMessage,
                      std::chrono::milliseconds waitLimit = kIdentifyWaitLimit);

}  // namespace engine
