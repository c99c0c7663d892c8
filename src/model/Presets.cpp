#include "model/Presets.h"

namespace model {
namespace {

void ApplyPresetDefaults(Job& job, const Preset& preset) {
    job.outputFormat = preset.outputFormat;
    job.videoCodec = preset.videoCodec;
    job.videoSize = preset.videoSize;
    job.audioCodec = preset.jobAudioCodec;
    job.quantizerMin = "1";
    job.quantizerMax = "31";
    job.split = "Not split";
    job.videoFrameRate = "default";
    job.videoBitrate = "1200";
    job.videoDisabled = "no";
    job.audioSample = "44100";
    job.audioBitrate = "128";
    job.audioChannel = "default";
    job.audioVolume = "default";
    job.audioDisabled = "no";
    job.clipVideo = 0;
}

}  // namespace

std::optional<std::string> OutputFormatFor(int profileIndex, const ProfileRows& panelRows) {
    if (profileIndex >= 0 && profileIndex < kPresetCount) {
        return kPresets[static_cast<std::size_t>(profileIndex)].outputFormat;
    }
    if (profileIndex == kCustomProfileIndex) return panelRows[kOutputFormatRow].value;
    return std::nullopt;
}

void ApplyNewJobSettings(Job& job, int profileIndex, const ProfileRows& panelRows) {
    job.profileIndex = profileIndex;
    if (profileIndex >= 0 && profileIndex < kPresetCount) {
        ApplyPresetDefaults(job, kPresets[static_cast<std::size_t>(profileIndex)]);
        return;
    }
    if (profileIndex == kCustomProfileIndex)
        CopyRowValuesToJob(panelRows, job, kOutputFormatRow, kQuantizerMaxRow);
}

}  // namespace model
