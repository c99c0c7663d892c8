/*
 * A marker file brackets the window's life: Begin writes it and End removes it. Keep rewrites the
 * list as a project file, and ListLeftBehind reads that file's Job count only while the marker is
 * still there.
 */
#include "app/ListRecovery.h"

#include <cstdint>
#include <system_error>

#include "model/ByteStream.h"
#include "model/ProjectFile.h"
#include "platform/FileOps.h"

namespace app {
namespace fs = std::filesystem;

ListRecovery::ListRecovery(const fs::path& folder)
    : listFile_(folder / kKeptListFileName), marker_(folder / kRunningMarkerFileName) {}

bool ListRecovery::ListLeftBehind() const {
    std::error_code error;
    // Without the marker the last window ended normally, so the kept list is not read.
    if (!fs::exists(marker_, error)) return false;
    // A project starts with its count of Jobs.
    std::uint32_t count = 0;
    // count starts at 0, so a list file that gives no count is treated as empty.
    model::ReadFile(ListFile(), [&count](model::ByteReader& reader) { return reader.Read(count); });
    return count > 0;
}

void ListRecovery::Begin() const {
    // The marker holds no bytes; only its existence counts.
    platform::WriteFileAtomically(marker_.string(), "", 0);
}

bool ListRecovery::Keep(const model::JobList& jobs) const {
    const std::string bytes = model::SerializeProject(jobs);
    return platform::WriteFileAtomically(ListFile(), bytes.data(), bytes.size());
}

void ListRecovery::End() const {
    std::error_code ignored;
    // A failed removal is ignored.
    fs::remove(marker_, ignored);
}

}  // namespace app
