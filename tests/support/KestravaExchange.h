// The test's side of the engine's exchange folder: writes vctrl.dat, reads
// vprog.dat and videoinfo.dat the way the converter does.
#pragma once

#include "contract/ExchangeRecords.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace testing_support {

void WriteEngineCommand(const std::filesystem::path& folder, exchange::EngineCommand command);
// None when vprog.dat is missing or short.
std::optional<double> ReadEngineProgress(const std::filesystem::path& folder);
// None when videoinfo.dat is missing or not a whole record.
std::unique_ptr<exchange::VideoInfo> ReadEngineVideoInfo(const std::filesystem::path& folder);

}  // namespace testing_support
