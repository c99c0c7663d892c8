// A stand-in for the engine's identify mode, for the identification tests.
// It records its arguments, one per line, in identify_args.txt of the folder
// after -currentfolder, then writes videoinfo.dat there:
//   - for "dvd://N": title N of a three-title disc (12, 4 and 1 chapters,
//     100 s per title number, audio en/fr ac3, one "de" subtitle);
//   - for a file: from its text "DURATION WIDTH HEIGHT"; a file holding
//     "none" gets no record, one holding "hang" gets a record and then the
//     engine sleeps for a minute.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ExchangeRecords.h"

namespace {

void WriteRecord(const std::string& folder, const exchange::VideoInfo& info) {
    const std::string temporary = folder + "videoinfo.tmp";
    std::ofstream(temporary, std::ios::binary)
        .write(reinterpret_cast<const char*>(&info), sizeof info);
    std::rename(temporary.c_str(), (folder + exchange::kVideoInfoFileName).c_str());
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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string folder;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "-currentfolder") folder = args[i + 1];
    }
    if (folder.empty() || args.empty()) return 2;

    std::ofstream recorded(folder + "identify_args.txt");
    for (const std::string& arg : args) recorded << arg << '\n';
    recorded.close();

    auto info = std::make_unique<exchange::VideoInfo>();
    const std::string& source = args.front();
    if (source.starts_with("dvd://")) {
        DescribeDvdTitle(*info, std::stoi(source.substr(6)));
        WriteRecord(folder, *info);
        return 0;
    }

    std::ifstream description(source);
    std::string first;
    if (!(description >> first) || first == "none") return 1;
    if (first == "hang") {
        info->duration = 5.0;
        WriteRecord(folder, *info);
        std::this_thread::sleep_for(std::chrono::minutes(1));
        return 0;
    }
    info->duration = std::stod(first);
    description >> info->width >> info->height;
    WriteRecord(folder, *info);
    return 0;
}
