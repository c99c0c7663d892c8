#include "model/ProjectFile.h"

#include <array>

#include "model/JobCommands.h"
#include "model/ModelTexts.h"
#include "model/OutputNames.h"
#include "model/RecordFields.h"
#include "model/FileExtensions.h"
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

// A DVD title ("DVD_DRIVE_E") is kept only if a file of that name exists.
// The output format is the output's extension, so it must be one the
// program writes: anything else could lead the output out of its folder.
bool IsUsableRecord(const Job& job) {
    return platform::FileExists(job.sourcePath) && !job.outputPath.empty() && IsWrittenFormat(job.outputFormat);
}

// A Job that would write over its own source, another Job's source or an
// earlier Job's output gets the next free name instead, as new Jobs do.
void KeepOffTakenNames(Job& job, const JobList& jobs) {
    const std::string written = job.clipVideo == 0 ? ReplaceExtension(job.outputPath, "." + job.outputFormat)
                                                   : job.outputPath;
    if (IsOutputTaken(written, jobs, job.sourcePath)) job.outputPath = FreeOutputPath(written, jobs, job.sourcePath);
}

}  // namespace

std::string SerializeProject(const JobList& jobs) {
    ByteWriter writer;
    writer.WriteUInt32(static_cast<std::uint32_t>(jobs.Count()));
    for (int i = 0; i < jobs.Count(); ++i) WriteRecord<Job>(writer, jobs.At(i), kJobRecord);
    return writer.Bytes();
}

ProjectReading ReadProjectInto(ByteReader& reader, JobList& jobs) {
    ProjectReading reading;
    reading.damaged = true;
    if (!reader.Read(reading.stored)) return reading;
    for (std::uint32_t i = 0; i < reading.stored; ++i) {
        auto job = std::make_unique<Job>();
        if (!ReadRecord<Job>(reader, *job, kJobRecord)) return reading;
        if (!IsUsableRecord(*job)) {
            ++reading.leftOut;
            continue;
        }
        KeepOffTakenNames(*job, jobs);
        jobs.Append(std::move(job));
        ++reading.kept;
    }
    reading.damaged = false;
    return reading;
}

void SaveProject(const JobList& jobs, CommandHost& host) {
    SaveToChosenFile(host, FileDialogKind::SaveProject, SerializeProject(jobs));
}

ProjectOpening OpenProject(JobList& jobs, CommandHost& host) {
    ProjectOpening opening;
    const std::optional<std::string> path = ChooseOneFile(host, FileDialogKind::OpenProject);
    if (!path || !ClearJobs(jobs, host)) return opening;
    opening.opened = true;
    opening.damaged = true;   // stays so when the file cannot be opened at all
    ReadFile(*path, [&](ByteReader& reader) {
        static_cast<ProjectReading&>(opening) = ReadProjectInto(reader, jobs);
        return !opening.damaged;
    });
    if (opening.damaged) host.ShowMessage(texts::kFailed);
    return opening;
}

}  // namespace model
