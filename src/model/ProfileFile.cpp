/*
 * Saves and loads the panel's rows as a profile file. Each row is one record of five fields in
 * kProfileRecord order, written one after another with no count. LoadProfile reads every row,
 * refuses an output format the program does not write, and installs the rows as the customized
 * profile. It then moves the selected Job onto that profile and returns what the panel must
 * redraw.
 */
#include "model/ProfileFile.h"

#include <array>

#include "model/ModelTexts.h"
#include "model/OutputNames.h"
#include "model/OutputPaths.h"
#include "model/Presets.h"
#include "model/RecordFields.h"
#include "model/FileExtensions.h"

namespace model {
namespace {

// The order of the fields within each row's record. Reading depends on the same order as writing.
constexpr std::array<RecordField<PropertyItem>, 5> kProfileRecord = {
    &PropertyItem::listOnly, &PropertyItem::choices, &PropertyItem::value,
    &PropertyItem::kind,     &PropertyItem::name,
};

// The layout for the loaded rows; nothing for an output format other than
// mp4 and mp3, which leaves the panel as it was.
std::optional<PanelLayout> LayoutForLoadedRows(ProfilePanel& panel) {
    const std::optional<PanelLayout> layout = LayoutOf(panel.customProfile);
    if (layout && *layout != PanelLayout::Mp3) panel.rows[kVideoBitrateRow].choices = VideoBitrateChoices(*layout);
    return layout;
}

}  // namespace

std::string SerializeProfile(const ProfileRows& rows) {
    ByteWriter writer;
    for (const PropertyItem& row : rows) WriteRecord<PropertyItem>(writer, row, kProfileRecord);
    return writer.Bytes();
}

std::optional<ProfileRows> ReadProfile(ByteReader& reader) {
    ProfileRows rows;
    for (PropertyItem& row : rows) {
        // One failing record discards the whole profile.
        if (!ReadRecord<PropertyItem>(reader, row, kProfileRecord)) return std::nullopt;
    }
    return rows;
}

void SaveProfileAs(const ProfilePanel& panel, CommandHost& host) {
    SaveToChosenFile(host, FileDialogKind::SaveProfile, SerializeProfile(panel.rows));
}

PanelChange LoadProfile(ProfilePanel& panel, JobList& jobs, CommandHost& host) {
    if (!PassRunStateGuard(host)) return {};
    const std::optional<std::string> path = ChooseOneFile(host, FileDialogKind::OpenProfile);
    if (!path) return {};

    std::optional<ProfileRows> loaded;
    // The callback reports whether the profile parsed; if the file cannot be read, loaded stays
    // empty.
    ReadFile(*path, [&](ByteReader& reader) {
        loaded = ReadProfile(reader);
        return loaded.has_value();
    });
    if (!loaded) {
        host.ShowMessage(texts::kFailed);
        return {};
    }
    // The output format becomes the selected Job's extension: checked as a
    // project's is, so it cannot lead the output out of its folder.
    if (!IsWrittenFormat((*loaded)[kOutputFormatRow].value)) {
        host.ShowMessage(texts::kProfileFormatRefused);
        return {};
    }

    // The panel rows and the customized profile both get the loaded values.
    panel.rows = *loaded;
    panel.customProfile = std::move(*loaded);
    const int selectedRow = host.SelectedRow();
    if (jobs.IsValidIndex(selectedRow)) {
        Job& job = jobs.At(selectedRow);
        job.outputFormat = panel.rows[kOutputFormatRow].value;
        // The path's extension follows the new format before the other rows are copied. Copying
        // starts at the video codec row because the format is already set.
        job.outputPath = ReplaceExtension(job.outputPath, "." + job.outputFormat);
        CopyRowValuesToJob(panel.rows, job, kVideoCodecRow, kQuantizerMaxRow);
        job.profileIndex = kCustomProfileIndex;
        // GiveOutputPath empties the Job's own path before the check, so that path does not count
        // as taken.
        GiveOutputPath(jobs, selectedRow, job.outputPath);
    }

    PanelChange change{.customProfileLoaded = true};
    // The panel is rebuilt only when the loaded format gives a layout; otherwise it keeps the
    // layout it had.
    if (const std::optional<PanelLayout> layout = LayoutForLoadedRows(panel)) {
        panel.layout = *layout;
        change.panelRebuilt = true;
    }
    return change;
}

}  // namespace model
