// The common ground of the main window's tests: the window built over an
// application of the test's own (ZELVANE_HOME a temporary folder, the fake
// engine as ZELVANE_ENGINE, the output folder a temporary one), a power
// control that never powers anything off, message boxes answered by the
// test, and waiting by polling the event loop.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeEngineSetup.h"
#include "FakeDesktop.h"
#include "app/ConverterApp.h"
#include "ui/MainDialog.h"

namespace window_testing {

using testing_support::FakePowerControl;

// Answers every message box that shows while it lives: `answer` picks the
// button from the box's text. The texts of the boxes seen are kept in order.
class BoxAnswerer {
public:
    using Answer = std::function<QMessageBox::StandardButton(const QString& text)>;
    explicit BoxAnswerer(Answer answer);
    ~BoxAnswerer();

    const QStringList& Texts() const { return texts_; }
    bool Saw(const QString& text) const { return texts_.contains(text); }
    // The first text that starts with `start`; empty when none.
    QString StartingWith(const QString& start) const;
    // The end-of-run box has shown: "Complete!", or the counts of a run
    // that was not.
    bool SawEndOfRun() const { return !StartingWith("Complete!").isEmpty() || !StartingWith("Finished:").isEmpty(); }

private:
    Answer answer_;
    QStringList texts_;
    QTimer poll_;
};

// Processes events until `done` holds or `seconds` have passed; returns `done`.
bool WaitUntil(const std::function<bool()>& done, int seconds = 60);

class WindowTest : public ::testing::Test, protected testing_support::FakeEngineSetup {
protected:
    // `engine`: the engine program the window runs (a private copy is used);
    // `desktop`: the desktop's services it reaches, the fakes when none.
    explicit WindowTest(const std::filesystem::path& engine = FAKE_ENGINE,
                        const ui::DesktopLinks* desktop = nullptr);
    ~WindowTest() override;

    // The shown text of a cell of the file list, and its tooltip.
    QString Cell(int row, int column) const;
    QString CellTip(int row, int column) const;
    int Rows() const;
    // Adds `paths` as Add does; returns the row count afterwards.
    int Add(const std::vector<std::string>& paths);
    // Waits for the run to end.
    bool WaitForRunEnd(int seconds = 120);

    ui::MainDialog& Window() { return *dialog_; }
    const ui::MainDialogControls& Controls() const { return dialog_->Controls(); }
    // Destroys the window now.
    void DestroyWindow() { dialog_.reset(); }

    testing_support::FakeDesktop fakes;
    FakePowerControl& power = fakes.power;

private:
    std::unique_ptr<app::ConverterApp> application_;
    std::unique_ptr<ui::MainDialog> dialog_;
};

}  // namespace window_testing
