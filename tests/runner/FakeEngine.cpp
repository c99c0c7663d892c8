// A stand-in for the engine in the identification and batch-run tests.
// Sources are text files "DURATION WIDTH HEIGHT"; what it writes stands for
// media the same way.
//
// Every run appends its arguments, separated by single spaces, as one line
// to engine_runs.txt in the exchange folder (-currentfolder).
//   identify (-identify): also writes its arguments, one a line, to
//     identify_args.txt (replacing the last run's); then writes videoinfo.dat
//     from the source's text; a source without a readable duration gets no
//     record and exit status 1; a source holding "hang" gets a record and
//     then the engine sleeps for a minute; "dvd://N" is title N of a
//     three-title disc (12, 4 and 1 chapters, 100 s per title number, audio
//     en/fr ac3, one "de" subtitle).
//   convert (-o FILE): ends at once (status 0, no output) when vctrl.dat
//     holds Stop; otherwise encodes the window -ss/-endpos ("hh:mm:ss" or
//     seconds) of the source: writes vprog.dat positions counted from the
//     start of the source, then FILE holding "LENGTH WIDTH HEIGHT". A window
//     that holds nothing (it starts at or past the end of the source, or is
//     0 s long) writes no file and ends with status 1.
//   play (-wid): plays until vctrl.dat holds Stop (at most a minute), then
//     ends with status 0.
// fake_engine_script.txt in the exchange folder, one "VERB TEXT" a line,
// changes a conversion whose source path contains TEXT:
//   fail      fails for want of the streams the output needs, no output file
//   nooutput  status 0, no output file
//   hold      after the first position, waits until vctrl.dat holds Stop
//             (at most a minute), then writes its output and ends
//   deaf      after the first position, ignores vctrl.dat and SIGTERM and
//             sleeps for a minute
//   pausable  after the first position, waits while vctrl.dat holds Run
//             until it has held Pause and then Run again (then ends
//             normally) or holds Stop (then ends as "hold" does); gives up
//             with status 1 after 20 s
//   short     ends normally, but as a truncated source would: its last
//             position and its output reach only 45 % of the window
//   novideo   ends normally with an output that has no picture
// All three waiting verbs write engine_waiting.txt into the exchange folder
// once they wait.
// A window whose -endpos is a size ("300kb") lasts 6 s when it starts at 0
// and 5 s otherwise (or up to the end of the source), as size-limited
// pieces differ in length.
#include <algorithm>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "contract/EngineStatus.h"
#include "contract/ExchangeRecords.h"

namespace {

using namespace std::chrono_literals;

struct Media {
    double duration = 0.0;
    int width = 0;
    int height = 0;
};

std::optional<Media> ReadMedia(const std::string& path) {
    std::ifstream in(path);
    Media media;
    if (!(in >> media.duration)) return std::nullopt;
    in >> media.width >> media.height;
    return media;
}

template <typename Record>
void WriteWhole(const std::string& folder, const char* name, const Record& record) {
    const std::string temporary = folder + name + ".tmp";
    std::ofstream(temporary, std::ios::binary).write(reinterpret_cast<const char*>(&record), sizeof record);
    std::rename(temporary.c_str(), (folder + name).c_str());
}

exchange::EngineCommand ReadCommand(const std::string& folder) {
    exchange::EngineControl control;
    std::ifstream in(folder + exchange::kControlFileName, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(&control), sizeof control)) return exchange::Run;
    return static_cast<exchange::EngineCommand>(control.command);
}

// "hh:mm:ss[.ff]" or plain seconds; none for a size ("650mb") or no text.
std::optional<double> ParseSeconds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    double seconds = 0.0;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ':')) {
        std::size_t used = 0;
        try {
            seconds = seconds * 60.0 + std::stod(part, &used);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (used != part.size()) return std::nullopt;
    }
    return seconds;
}

class Arguments {
public:
    Arguments(int argc, char** argv) : args_(argv + 1, argv + argc) {}
    std::string Value(const std::string& option) const {
        for (std::size_t i = 0; i + 1 < args_.size(); ++i) {
            if (args_[i] == option) return args_[i + 1];
        }
        return {};
    }
    bool Has(const std::string& option) const {
        for (const auto& arg : args_) {
            if (arg == option) return true;
        }
        return false;
    }
    std::string Source() const { return args_.empty() ? std::string() : args_.front(); }
    const std::vector<std::string>& All() const { return args_; }
    std::string Joined() const {
        std::string line;
        for (const auto& arg : args_) line += (line.empty() ? "" : " ") + arg;
        return line;
    }

private:
    std::vector<std::string> args_;
};

std::string ScriptedVerb(const std::string& folder, const std::string& source) {
    std::ifstream script(folder + "fake_engine_script.txt");
    std::string verb, text;
    while (script >> verb >> text) {
        if (source.find(text) != std::string::npos) return verb;
    }
    return {};
}

void DescribeDvdTitle(exchange::VideoInfo& info, int title) {
    info.duration = 100.0 * title;
    info.width = 720;
    info.height = 576;
    info.titleCount = 3;
    const int chapters[] = {12, 4, 1};
    std::memcpy(info.chapterCounts, chapters, sizeof chapters);
    std::fill(std::begin(info.audioIds), std::end(info.audioIds), -1);
    std::fill(std::begin(info.subtitleIds), std::end(info.subtitleIds), -1);
    info.audioIds[0] = 128;
    info.audioIds[1] = 129;
    std::strcpy(info.audioLanguages[0], "en");
    std::strcpy(info.audioLanguages[1], "fr");
    std::strcpy(info.audioFormats[0], "ac3");
    std::strcpy(info.audioFormats[1], "ac3");
    info.subtitleIds[0] = 32;
    std::strcpy(info.subtitleLanguages[0], "de");
}

bool Hangs(const std::string& source) {
    std::ifstream in(source);
    std::string first;
    return in >> first && first == "hang";
}

int Identify(const Arguments& args, const std::string& folder) {
    std::ofstream recorded(folder + "identify_args.txt");
    for (const std::string& arg : args.All()) recorded << arg << '\n';
    recorded.close();

    const std::string source = args.Source();
    auto info = std::make_unique<exchange::VideoInfo>();
    if (source.starts_with("dvd://")) {
        DescribeDvdTitle(*info, std::stoi(source.substr(6)));
    } else if (Hangs(source)) {
        info->duration = 5.0;
        WriteWhole(folder, exchange::kVideoInfoFileName, *info);
        std::this_thread::sleep_for(1min);
        return 0;
    } else {
        const std::optional<Media> media = ReadMedia(source);
        if (!media) return 1;
        info->duration = media->duration;
        info->width = media->width;
        info->height = media->height;
    }
    WriteWhole(folder, exchange::kVideoInfoFileName, *info);
    return 0;
}

void WaitForStop(const std::string& folder) {
    const auto giveUp = std::chrono::steady_clock::now() + 1min;
    while (ReadCommand(folder) != exchange::Stop && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(10ms);
}

// True once vctrl.dat has held Pause and then Run again; false when it holds
// Stop, or after 20 s.
bool WaitForPauseAndRun(const std::string& folder) {
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    bool paused = false;
    while (std::chrono::steady_clock::now() < giveUp) {
        const exchange::EngineCommand command = ReadCommand(folder);
        if (command == exchange::Stop) return false;
        if (command == exchange::Pause) paused = true;
        if (paused && command == exchange::Run) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

int Refuse(contract::FailureKind kind, const std::string& message) {
    std::fprintf(stderr, "kestrava: %s\n", message.c_str());
    return contract::ExitStatusOf(kind);
}

void WriteOutput(const std::string& path, double length, const Media& media) {
    std::ofstream(path) << length << ' ' << media.width << ' ' << media.height << '\n';
}

int Convert(const Arguments& args, const std::string& folder) {
    if (ReadCommand(folder) == exchange::Stop) return 0;
    const std::string source = args.Source();
    const std::optional<Media> media = ReadMedia(source);
    if (!media)
        return Refuse(contract::FailureKind::UnreadableSource, "cannot read \"" + source + "\": no audio or video found");
    const std::string verb = ScriptedVerb(folder, source);
    if (verb == "fail")
        return Refuse(contract::FailureKind::NoNeededStream, "the source has none of the streams the output needs");

    const double start = ParseSeconds(args.Value("-ss")).value_or(0.0);
    const double rest = media->duration - start;
    const std::string endpos = args.Value("-endpos");
    const double sizedLength = start == 0.0 ? 6.0 : 5.0;
    const double asked = endpos.empty() ? rest : ParseSeconds(endpos).value_or(sizedLength);
    const double length = std::min(rest, asked);
    if (!(length > 0.0))
        return Refuse(contract::FailureKind::NothingToConvert, "nothing to convert: the span holds no picture or sound");

    const std::string output = args.Value("-o");
    WriteWhole(folder, exchange::kProgressFileName, start + length / 2);
    if (verb == "deaf") std::signal(SIGTERM, SIG_IGN);
    if (verb == "hold" || verb == "deaf" || verb == "pausable")
        std::ofstream(folder + "engine_waiting.txt") << source << '\n';
    if (verb == "hold") {
        WaitForStop(folder);
        WriteOutput(output, length / 2, *media);
        return 0;
    }
    if (verb == "pausable" && !WaitForPauseAndRun(folder)) {
        if (ReadCommand(folder) != exchange::Stop) return Refuse(contract::FailureKind::Other, "stalled: paused for ever");
        WriteOutput(output, length / 2, *media);
        return 0;
    }
    if (verb == "short") {
        WriteWhole(folder, exchange::kProgressFileName, start + 0.45 * length);
        WriteOutput(output, 0.45 * length, *media);
        return 0;
    }
    if (verb == "novideo") {
        WriteWhole(folder, exchange::kProgressFileName, start + length);
        WriteOutput(output, length, Media{length, 0, 0});
        return 0;
    }
    if (verb == "cut") {
        WriteOutput(output, length / 2, *media);
        return 3;
    }
    if (verb == "die") {
        WriteOutput(output + ".Abc123.part", length / 2, *media);   // a partial name, as the engine makes them
        std::raise(SIGKILL);
    }
    if (verb == "deaf") std::this_thread::sleep_for(1min);
    WriteWhole(folder, exchange::kProgressFileName, start + length);
    if (verb == "nooutput") return 0;
    WriteOutput(output, length, *media);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args(argc, argv);
    const std::string folder = args.Value("-currentfolder");
    if (folder.empty()) return 2;
    std::ofstream(folder + "engine_runs.txt", std::ios::app) << args.Joined() << '\n';
    if (args.Has("-identify")) return Identify(args, folder);
    if (args.Has("-o")) return Convert(args, folder);
    if (args.Has("-wid")) {
        WaitForStop(folder);
        return 0;
    }
    return 2;
}
