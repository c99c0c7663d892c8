/*
 * Chooses how track T is read. A .cue sheet, or a .bin with its sheet beside it, gives an
 * ImageSectors over the image file, and a block device gives a DeviceSectors that reads through
 * the CD-ROM ioctls. Both derive from RawSectors, which turns their 2352-byte raw sectors into
 * payload bytes. The sector range comes from the cue sheet or from the disc's table of contents.
 * Every failure throws EngineError through Unreadable, naming the device, the track and the
 * reason.
 */
#include "VcdTrack.h"

#include "CueSheet.h"
#include "FileAccess.h"
#include "contract/EngineError.h"
#include "RawSectors.h"
#include "platform/UniqueFd.h"

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrava::vcd {
namespace {

class ImageSectors final : public RawSectors {
public:
    ImageSectors(const std::string& path, std::uint32_t first, std::uint32_t count)
        : RawSectors(first, count), file_(OpenRegularFile(path)) {}
    bool Opened() const { return file_.Valid(); }

private:
    bool ReadRaw(std::uint32_t sector, std::uint8_t* raw) override {
        // Sectors count from the start of the image file, and a short read counts as a failure.
        return pread(file_.Get(), raw, kRawSectorSize, off_t{sector} * kRawSectorSize) == kRawSectorSize;
    }
    platform::UniqueFd file_;
};

class DeviceSectors final : public RawSectors {
public:
    DeviceSectors(platform::UniqueFd device, std::uint32_t first, std::uint32_t count)
        : RawSectors(first, count), device_(std::move(device)) {}

private:
    bool ReadRaw(std::uint32_t sector, std::uint8_t* raw) override {
        // The address goes in the buffer the data comes back in.
        std::uint32_t msf = sector + CD_MSF_OFFSET;
        cdrom_msf address{};
        // Example: sector 0 becomes 150, which is 0 minutes, 2 seconds, frame 0.
        address.cdmsf_min0 = static_cast<__u8>(msf / (CD_SECS * CD_FRAMES));
        address.cdmsf_sec0 = static_cast<__u8>(msf / CD_FRAMES % CD_SECS);
        address.cdmsf_frame0 = static_cast<__u8>(msf % CD_FRAMES);
        std::memcpy(raw, &address, sizeof address);
        return ioctl(device_.Get(), CDROMREADRAW, raw) == 0;
    }
    platform::UniqueFd device_;
};

[[noreturn]] void Unreadable(const std::string& device, int track, const std::string& why) {
    throw EngineError("cannot read track " + std::to_string(track) + " of the video CD " + device + ": " + why);
}

std::unique_ptr<disc::ByteSource> FromCueSheet(const std::string& sheet, const std::string& device, int track) {
    std::optional<std::vector<CueTrack>> read = ReadCueSheet(sheet);
    if (!read) Unreadable(device, track, "the cue sheet " + sheet + " cannot be read");
    const std::vector<CueTrack>& tracks = *read;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].number != track) continue;
        std::error_code error;
        auto bytes = std::filesystem::file_size(tracks[i].file, error);
        if (error) Unreadable(device, track, "the image " + tracks[i].file + " is missing");
        // With no later track in the same file, the track runs to the image's last whole sector,
        // and the division drops any partial sector at the end.
        std::uint32_t end = static_cast<std::uint32_t>(bytes / kRawSectorSize);
        // A following track in the same file ends this one at its INDEX 01; a following track in
        // another file does not.
        if (i + 1 < tracks.size() && tracks[i + 1].file == tracks[i].file) end = tracks[i + 1].firstSector;
        // Catches an INDEX 01 that lies past the end of the image or not before the next track's
        // start.
        if (end <= tracks[i].firstSector) Unreadable(device, track, "the track is empty");
        auto sectors = std::make_unique<ImageSectors>(tracks[i].file, tracks[i].firstSector, end - tracks[i].firstSector);
        if (!sectors->Opened()) Unreadable(device, track, "the image " + tracks[i].file + " cannot be opened");
        return sectors;
    }
    Unreadable(device, track, "the disc has no such track");
}

std::uint32_t TrackStart(int fd, int track) {
    cdrom_tocentry entry{};
    entry.cdte_track = static_cast<__u8>(track);
    entry.cdte_format = CDROM_LBA;
    if (ioctl(fd, CDROMREADTOCENTRY, &entry) != 0) return 0;
    return static_cast<std::uint32_t>(entry.cdte_addr.lba);
}

std::unique_ptr<disc::ByteSource> FromDevice(const std::string& device, int track) {
    // O_NONBLOCK lets a drive with no disc open anyway, so a missing disc shows up as the
    // table-of-contents read failing.
    platform::UniqueFd owner(open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!owner.Valid()) Unreadable(device, track, "the device cannot be opened");
    const int fd = owner.Get();
    cdrom_tochdr header{};
    if (ioctl(fd, CDROMREADTOCHDR, &header) != 0) Unreadable(device, track, "no readable disc in the drive");
    // cdth_trk0 and cdth_trk1 are the first and last track numbers on the disc.
    if (track < header.cdth_trk0 || track > header.cdth_trk1) Unreadable(device, track, "the disc has no such track");
    std::uint32_t first = TrackStart(fd, track);
    // The last track ends where the lead-out begins, and any other track ends at the next one's
    // start.
    std::uint32_t end = TrackStart(fd, track < header.cdth_trk1 ? track + 1 : CDROM_LEADOUT);
    if (end <= first) Unreadable(device, track, "the track is empty");
    return std::make_unique<DeviceSectors>(std::move(owner), first, end - first);
}

}  // namespace

std::unique_ptr<disc::ByteSource> OpenVcdTrack(const std::string& device, int track) {
    std::filesystem::path path(device);
    // A .cue path is both the sheet that is read and the name shown in errors.
    if (path.extension() == ".cue") return FromCueSheet(device, device, track);
    if (path.extension() == ".bin") {
        // Errors still name the .bin the user gave, not the sheet.
        auto sheet = std::filesystem::path(path).replace_extension(".cue");
        if (std::filesystem::exists(sheet)) return FromCueSheet(sheet.string(), device, track);
        Unreadable(device, track, "a raw image needs its .cue sheet beside it");
    }
    struct stat info{};
    if (stat(device.c_str(), &info) != 0) Unreadable(device, track, "no such device or image");
    // A path that exists but is not a block device is refused before anything is opened.
    if (!S_ISBLK(info.st_mode)) Unreadable(device, track, "it is neither a CD device nor the .cue sheet of a raw image");
    return FromDevice(device, track);
}

}  // namespace kestrava::vcd
