/*
 * Applies the profile box entries to new Jobs. A preset entry (0 to 5) gets its fixed values, and
 * the customized profile gets the panel rows' values. It also maps each box index to and from the
 * index stored in project files. The mapping touches only the entries from kFirstMovedEntry onward
 * and leaves every other index as it is.
 */
#include "model/Presets.h"

namespace model {
namespace {

// Fields no preset varies get fixed values. clipVideo 0 turns off any clip.
void ApplyPresetDefaults(Job& job, const Preset& preset) {
    job.outputFormat = preset.outputFormat;
    job.videoCodec = preset.videoCodec;
    job.videoSize = preset.videoSize;
    job.audioCodec = preset.jobAudioCodec;
    job.quantizerMin = "1";
    job.quantizerMax = "31";
    job.split = "Not split";
    job.videoFrameRate = "default";
    job.videoBitrate = preset.jobVideoBitrate;
    job.videoDisabled = "no";
    job.audioSample = "44100";
    job.audioBitrate = preset.audioBitrate;
    job.audioChannel = "default";
    job.audioVolume = "default";
    job.audioDisabled = "no";
    job.clipVideo = 0;
}

// The first box entry whose stored index differs from its place in the box,
// and the stored index of it and of each entry after it.
constexpr std::int32_t kFirstMovedEntry = 4;
// Box entries 4, 5 and 6 are stored as 5, 6 and 4.
constexpr std::array<std::int32_t, 3> kStoredIndexes = {5, 6, 4};
// The moved entries must end exactly at the customized profile's index: 4 + 3 entries covers 4 to
// 6.
static_assert(kFirstMovedEntry + std::ssize(kStoredIndexes) == kCustomProfileIndex + 1);

}  // namespace

const Preset* PresetOf(int profileIndex) {
    if (profileIndex < 0 || profileIndex >= kPresetCount) return nullptr;
    return &kPresets[static_cast<std::size_t>(profileIndex)];
}

std::int32_t StoredProfileIndex(std::int32_t profileIndex) {
    const std::int32_t moved = profileIndex - kFirstMovedEntry;
    // Indexes outside 4 to 6 are stored as they are; for example, 2 stays 2.
    if (moved < 0 || moved >= std::ssize(kStoredIndexes)) return profileIndex;
    return kStoredIndexes[static_cast<std::size_t>(moved)];
}

std::int32_t ProfileIndexOfStored(std::int32_t stored) {
    for (std::size_t moved = 0; moved < kStoredIndexes.size(); ++moved)
        if (kStoredIndexes[moved] == stored) return kFirstMovedEntry + static_cast<std::int32_t>(moved);
    return stored;
}

std::optional<std::string> OutputFormatFor(int profileIndex, const ProfileRows& panelRows) {
    if (const Preset* preset = PresetOf(profileIndex)) return preset->outputFormat;
    if (profileIndex == kCustomProfileIndex) return panelRows[kOutputFormatRow].value;
    return std::nullopt;
}

void ApplyNewJobSettings(Job& job, int profileIndex, const ProfileRows& panelRows) {
    job.profileIndex = profileIndex;
    if (const Preset* preset = PresetOf(profileIndex)) {
        ApplyPresetDefaults(job, *preset);
        return;
    }
    // For any other index only profileIndex is set, and the rest of the Job stays as it was.
    if (profileIndex == kCustomProfileIndex)
        CopyRowValuesToJob(panelRows, job, kOutputFormatRow, kQuantizerMaxRow);
}

}  // namespace model
