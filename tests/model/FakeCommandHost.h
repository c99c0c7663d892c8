// A window stand-in for the list, profile and project commands: fixed
// answers, and a record of what the commands showed and asked.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/CommandHost.h"
#include "model/JobList.h"
#include "model/MediaIdentifier.h"
#include "model/PropertyItem.h"

namespace model {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in namespace model next
// to PropertyItem. A failing EXPECT_EQ on two PropertyItem values then prints the five fields in
// braces instead of raw bytes.
inline void PrintTo(const PropertyItem& item, std::ostream* out) {
    *out << "{" << item.name << ", " << item.value << ", " << item.kind << ", " << item.choices << ", "
         << item.listOnly << "}";
}

}  // namespace model

namespace model_testing {

// Each public field a test sets is the answer the matching override returns. messages,
// dialogsShown and previewStops grow with every call, so a test can check what a command showed
// and in what order.
class FakeCommandHost : public model::CommandHost {
public:
    model::RunState runState = model::RunState::Idle;
    std::string outputFolder = "/videos/out";
    int profileSelection = 0;
    // The default of -1 is what makes a remove command report that no video is selected, as
    // RemovingNeedsASelectedRow expects.
    int selectedRow = -1;
    std::map<model::FileDialogKind, std::vector<std::string>> chosenFiles;
    std::optional<model::DvdSelection> dvdSelection;

    std::vector<std::string> messages;
    std::vector<model::FileDialogKind> dialogsShown;
    int previewStops = 0;

    model::RunState CurrentRunState() override { return runState; }
    void StopPreview() override { ++previewStops; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::string OutputFolder() override { return outputFolder; }
    int ProfileSelection() override { return profileSelection; }
    int SelectedRow() override { return selectedRow; }
    // Several selected rows when set; else selectedRow alone.
    std::vector<int> selectedRows;
    std::vector<int> SelectedRows() override {
        // When selectedRows is empty this falls back to the base CommandHost implementation rather
        // than reading selectedRow itself. The tests therefore exercise whatever that base does
        // with SelectedRow().
        return selectedRows.empty() ? model::CommandHost::SelectedRows() : selectedRows;
    }
    std::vector<std::string> ChooseFiles(model::FileDialogKind kind) override {
        dialogsShown.push_back(kind);
        // operator[] inserts an empty list for a dialog kind that was never set. An unset dialog
        // therefore answers with no files, which the tests treat as a cancelled dialog.
        return chosenFiles[kind];
    }
    std::optional<model::DvdSelection> ChooseDvdTitle() override { return dvdSelection; }
};

// Facts by path; unknown paths are not identified.
class FakeIdentifier : public model::MediaIdentifier {
public:
    std::map<std::string, model::MediaFacts> files;
    std::optional<model::MediaFacts> lastTitle;

    std::optional<model::MediaFacts> IdentifyFile(const std::string& path) override {
        const auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    std::optional<model::MediaFacts> LastIdentifiedTitle() override { return lastTitle; }
};

// Every change the list reported, as text: "+i", "-i", "clear", "~i".
class RecordingObserver : public model::JobListObserver {
public:
    std::vector<std::string> events;
    void JobInserted(int index) override { events.push_back("+" + std::to_string(index)); }
    void JobRemoved(int index) override { events.push_back("-" + std::to_string(index)); }
    void JobsCleared() override { events.push_back("clear"); }
    void JobChanged(int index) override { events.push_back("~" + std::to_string(index)); }
};

}  // namespace model_testing
