/*
 * Moves the engine's exchange records between files and memory as raw bytes of the record types.
 * WriteEngineCommand writes a control record, and the two readers accept a file only when it holds
 * at least one whole record.
 */
#include "KestravaExchange.h"

#include <fstream>

namespace testing_support {
namespace {

template <typename Record>
bool ReadWhole(const std::filesystem::path& path, Record& record) {
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(&record), sizeof record);
    return file.gcount() == static_cast<std::streamsize>(sizeof record);
}

}  // namespace

void WriteEngineCommand(const std::filesystem::path& folder, exchange::EngineCommand command) {
    // Only command is set; the other fields keep what the default constructor gives them.
    exchange::EngineControl control;
    control.command = command;
    std::ofstream(folder / exchange::kControlFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(&control), sizeof control);
}

std::optional<double> ReadEngineProgress(const std::filesystem::path& folder) {
    exchange::Progress progress = exchange::kNoProgress;
    // The kNoProgress start value is never returned, because a short read returns nullopt instead.
    if (!ReadWhole(folder / exchange::kProgressFileName, progress)) return std::nullopt;
    return progress;
}

std::unique_ptr<exchange::VideoInfo> ReadEngineVideoInfo(const std::filesystem::path& folder) {
    auto info = std::make_unique<exchange::VideoInfo>();
    if (!ReadWhole(folder / exchange::kVideoInfoFileName, *info)) return nullptr;
    return info;
}

}  // namespace testing_support
