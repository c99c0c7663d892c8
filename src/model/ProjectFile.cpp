#include "model/ProjectFile.h"

#include <array>

#include "model/JobCommands.h"
#include "model/ModelTexts.h"
#include "model/OutputNames.h"
#include "model/Presets.h"
#include "model/RecordFields.h"
#include "model/FileExtensions.h"
#include "model/TimeText.h"
#include "platform/AsciiText.h"
#include "platform/Paths.h"

namespace model {
namespace {

// The clip end comes before the clip start, and the last chapter before the
// first: the order stored files have always had.
constexpr char kDvdSourcePrefix[] = "dvd_drive_";
constexpr std::size_t kDvdSourceLength = 11;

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

bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// A source is a regular file: the engine's read of a FIFO or a device would
// wait for ever. A DVD title ("DVD_DRIVE_E") is kept only if a file of that
// name exists.
bool IsUsableSource(const std::string& source) {
    if (HasNul(source)) return false;
    const bool dvd = source.size() == kDvdSourceLength && platform::AsciiLower(source).starts_with(kDvdSourcePrefix);
    return dvd ? platform::FileExists(source) : platform::IsRegularFile(source);
}

// The output format is the output's extension, so it must be one the
// program writes: anything else could lead the output out of its folder.
// The file written, clip or not, must be one the program may write, and the
// stored path must hold no NUL byte, not even in the extension a Job that is
// not a clip replaces.
bool IsUsableRecord(const Job& job) {
    return IsUsableSource(job.sourcePath) && !job.outputPath.empty() && !HasNul(job.outputPath) &&
           IsWrittenFormat(job.outputFormat) && IsWritableOutputPath(WrittenOutputPath(job));
}

// A Job that would write over its own source, another Job's source or an
// earlier Job's output gets the next free name instead, as new Jobs do.
// False when no free name can be made.
bool KeepOffTakenNames(Job& job, const JobList& jobs) {
    const std::string written = WrittenOutputPath(job);
    if (!IsOutputTaken(written, jobs, job.sourcePath)) return true;
    std::optional<std::string> free = FreeOutputPath(written, jobs, job.sourcePath);
    if (free) job.outputPath = std::move(*free);
    return free.has_value();
}

}  // namespace

std::string SerializeProject(const JobList& jobs) {
    ByteWriter writer;
    writer.WriteUInt32(static_cast<std::uint32_t>(jobs.Count()));
    for (int i = 0; i < jobs.Count(); ++i) {
        Job stored = jobs.At(i);
        stored.profileIndex = StoredProfileIndex(stored.profileIndex);
        WriteRecord<Job>(writer, stored, kJobRecord);
    }
    return writer.Bytes();
}

ProjectReading ReadProjectInto(ByteReader& reader, JobList& jobs) {
    ProjectReading reading;
    reading.damaged = true;
    if (!reader.Read(reading.stored)) return reading;
    for (std::uint32_t i = 0; i < reading.stored; ++i) {
        auto job = std::make_unique<Job>();
        if (!ReadRecord<Job>(reader, *job, kJobRecord)) return reading;
        job->profileIndex = ProfileIndexOfStored(job->profileIndex);
        if (!IsUsableRecord(*job) || !KeepOffTakenNames(*job, jobs)) {
            ++reading.leftOut;
            continue;
        }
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
