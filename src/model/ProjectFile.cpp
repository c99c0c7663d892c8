#include "model/ProjectFile.h"

#include <array>

#include "model/JobCommands.h"
#include "model/ModelTexts.h"
#include "model/RecordFields.h"
#include "platform/Paths.h"

namespace model {
namespace {

// The clip end comes before the clip start, and the last chapter before the
// first: the order stored files have always had.
constexpr std::array<RecordField<Job>, 34> kJobRecord = {
    &Job::videoDisabled,   &Job::videoBitrate,  &Job::videoFrameRate, &Job::videoSize,
    &Job::videoCodec,      &Job::audioDisabled, &Job::audioVolume,    &Job::audioChannel,
    &Job::audioBitrate,    &Job::audioSample,   &Job::audioCodec,     &Job::clipVideo,
    &Job::clipEnd,         &Job::clipStart,     &Job::startTime,      &Job::endTime,
    &Job::outputFormat,    &Job::split,         &Job::sourcePath,     &Job::outputPath,
    &Job::duration,        &Job::reserved,      &Job::videoWidth,     &Job::videoHeight,
    &Job::isDvd,           &Job::dvdAudioChannel, &Job::dvdAudioId,   &Job::dvdSubtitleId,
    &Job::dvdChapterTo,    &Job::dvdChapterFrom, &Job::dvdTitle,      &Job::profileIndex,
    &Job::quantizerMin,    &Job::quantizerMax,
};

}  // namespace

std::string SerializeProject(const JobList& jobs) {
    ByteWriter writer;
    writer.WriteUInt32(static_cast<std::uint32_t>(jobs.Count()));
    for (int i = 0; i < jobs.Count(); ++i) WriteRecord<Job>(writer, jobs.At(i), kJobRecord);
    return writer.Bytes();
}

bool ReadProjectInto(ByteReader& reader, JobList& jobs) {
    std::uint32_t count = 0;
    if (!reader.Read(count)) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        auto job = std::make_unique<Job>();
        if (!ReadRecord<Job>(reader, *job, kJobRecord)) return false;
        // A DVD title ("DVD_DRIVE_E") is kept only if a file of that name exists.
        if (platform::FileExists(job->sourcePath)) jobs.Append(std::move(job));
    }
    return true;
}

void SaveProject(const JobList& jobs, CommandHost& host) {
    SaveToChosenFile(host, FileDialogKind::SaveProject, SerializeProject(jobs));
}

void OpenProject(JobList& jobs, CommandHost& host) {
    const std::optional<std::string> path = ChooseOneFile(host, FileDialogKind::OpenProject);
    if (!path) return;
    if (!ClearJobs(jobs, host)) return;
    if (!ReadFile(*path, [&](ByteReader& reader) { return ReadProjectInto(reader, jobs); })) {
        host.ShowMessage(texts::kFailed);
    }
}

}  // namespace model
