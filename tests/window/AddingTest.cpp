// Choosing files and folders: the file dialogs' filters, the output folder
// browser's status line, and the adding of many files, whose progress
// dialog's Cancel ends the adding after the current file.
#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QWidget>

#include <string>
#include <vector>

#include "model/FileDialogs.h"
#include "ui/FileDialogs.h"
#include "ui/FolderBrowser.h"
#include "ui/IdentifyProgress.h"

namespace {

TEST(FolderStatusTextTest, LongPathsKeepTheirTailFromAFolderBoundary) {
    // These two paths are 55 and 56 characters long; the cases show that 55 is kept whole and 56
    // is shortened.
    const std::string folder55 = "/" + std::string(54, 'a');
    const std::string folder56 = "/" + std::string(55, 'a');
    // This path is 11 + 30 + 7 + 20 = 68 characters, and its expected tail begins at "/films/",
    // the first "/" inside its last 53 characters.
    const std::string nested = "/home/user/" + std::string(30, 'v') + "/films/" + std::string(20, 'x');
    struct StatusCase {
        std::string path;
        std::string shown;
    };
    const StatusCase kCases[] = {
        {folder55, folder55},
        {folder56, "..." + folder56.substr(3)},   // no "/" in the last 53 characters
        {nested, ".../films/" + std::string(20, 'x')},
    };
    for (const StatusCase& c : kCases) EXPECT_EQ(ui::FolderStatusText(c.path), c.shown) << c.path;
}

TEST(QtNameFiltersTest, EachNameShowsItsPatternsOnce) {
    EXPECT_EQ(ui::QtNameFilters(model::FileDialogFor(model::FileDialogKind::SaveProfile).filter),
              "Profile Files (*.profile)");
    // The name's own parenthesised list is replaced by the pattern field, with ';' turned into
    // spaces, and "||" ends the pairs.
    EXPECT_EQ(ui::QtNameFilters("quick time file(*.mov,*.qt)|*.mov;*.qt|*.*|*.*||"),
              "quick time file (*.mov *.qt);;*.* (*.*)");
    EXPECT_EQ(ui::QtNameFilters("Project Files|*.vpt||"), "Project Files (*.vpt)");
}

// Identifies every file, counting the calls.
class CountingIdentifier : public model::MediaIdentifier {
public:
    int calls = 0;
    // Every path is identified with the same facts, so the count of calls is the only thing the
    // tests compare.
    std::optional<model::MediaFacts> IdentifyFile(const std::string&) override {
        ++calls;
        return model::MediaFacts{5.0, 320, 240};
    }
    std::optional<model::MediaFacts> LastIdentifiedTitle() override { return std::nullopt; }
};

TEST(IdentifyProgressTest, CancelEndsTheAddingAfterTheCurrentFile) {
    QWidget window;
    CountingIdentifier engine;
    ui::IdentifyProgress progress(engine, window);
    // With three files expected, identifying the first one is what puts a progress dialog under
    // the window.
    progress.Begin(3);
    ASSERT_TRUE(progress.IdentifyFile("/media/one.avi"));

    auto* dialog = window.findChild<QProgressDialog*>();
    ASSERT_NE(dialog, nullptr) << "several files show which one is identified";
    // Cancelling happens after one file, so calls stays at 1 once the remaining files are refused.
    dialog->cancel();

    EXPECT_FALSE(progress.IdentifyFile("/media/two.avi"));
    EXPECT_FALSE(progress.IdentifyFile("/media/three.avi"));
    EXPECT_EQ(engine.calls, 1);
    EXPECT_TRUE(progress.Cancelled());
}

TEST(IdentifyProgressTest, ASingleFileShowsNoDialog) {
    QWidget window;
    CountingIdentifier engine;
    ui::IdentifyProgress progress(engine, window);
    // With one file expected, no dialog is created.
    progress.Begin(1);
    EXPECT_TRUE(progress.IdentifyFile("/media/one.avi"));
    EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);
}

}  // namespace
