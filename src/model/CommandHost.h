// What the list, profile and project commands need from the window that runs
// them: its controls' contents, its dialogs and its message boxes. The window
// implements it; tests implement it with fixed answers.
//
// Threads: every call is made on the user-interface thread and may block
// there while a dialog or message box is open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/FileDialogs.h"
#include "model/RunState.h"

namespace model {

// The DVD dialog's results after OK. An empty driveRoot means nothing usable
// was chosen.
struct DvdSelection {
    std::string driveRoot;          // "E:\"
    int titleNumber = 1;            // 1-based
    int firstChapter = 1;           // 1-based
    int lastChapter = 1;            // 1-based
    int audioStreamId = -1;         // engine stream id, -1 none
    int subtitlePosition = -1;      // position in the subtitle list, -1 none
    int audioChannelPosition = 0;   // 0 default, 1 stereo, 2 left, 3 right
};

class CommandHost {
public:
    virtual ~CommandHost() = default;

    virtual model::RunState CurrentRunState() = 0;
    // Stops the preview player and waits until it has stopped.
    virtual void StopPreview() = 0;
    virtual void ShowMessage(const std::string& text) = 0;

    // The text of the output folder box.
    virtual std::string OutputFolder() = 0;
    // The profile box's selected entry, -1 when none.
    virtual int ProfileSelection() = 0;
    // The first selected row of the file list, -1 when none.
    virtual int SelectedRow() = 0;
    // Every selected row, in ascending order; a list that selects one row
    // at most has SelectedRow alone.
    virtual std::vector<int> SelectedRows();

    // Shows the file dialog of `kind`; the chosen paths in order, empty when
    // cancelled (at most one path for all kinds but SourceFiles).
    virtual std::vector<std::string> ChooseFiles(FileDialogKind kind) = 0;
    // Shows the DVD dialog; nothing when it was cancelled.
    virtual std::optional<DvdSelection> ChooseDvdTitle() = 0;
};

// The first step of every command that changes the list or the settings:
// while converting, shows the refusal and returns false; while playing, stops
// the preview and returns true.
bool PassRunStateGuard(CommandHost& host);

// Shows a single-file dialog; the chosen path, nothing when cancelled.
std::optional<std::string> ChooseOneFile(CommandHost& host, FileDialogKind kind);

// Shows the save dialog of `kind` and writes `bytes` to the chosen file
// through a temporary file, so a failed save leaves an earlier file whole;
// then shows "Project saved!" ("Profile saved!") or "Failed!".
void SaveToChosenFile(CommandHost& host, FileDialogKind kind, const std::string& bytes);

}  // namespace model
