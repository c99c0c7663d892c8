/*
 * Helpers shared by the window tests. BoxAnswerer polls every 5 ms for visible message boxes,
 * records each box's text and clicks the button its answer function picks. WaitUntil pumps the
 * event loop until a condition holds or a time runs out. WindowTest builds the converter app over
 * the test's home folder, then the main window with the fake desktop links unless others are
 * given, and shows it. It reads rows and cells back through the file list's model. The window is
 * destroyed before the app it was built over.
 */
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>


#include "ui/FileListView.h"

namespace window_testing {
namespace fs = std::filesystem;

BoxAnswerer::BoxAnswerer(Answer answer) : answer_(std::move(answer)) {
    // A timer does the looking, so it also runs inside each box's own loop.
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            // The answered property marks a box already clicked, so a box that is still visible on
            // the next tick is not recorded or clicked twice.
            if (!box || !box->isVisible() || box->property("answered").toBool()) continue;
            box->setProperty("answered", true);
            texts_ << box->text();
            QAbstractButton* button = box->button(answer_(box->text()));
            // When the picked button is not on the box, its first button is clicked, so the box
            // never stays open.
            if (!button) button = box->buttons().front();
            button->click();
            // One box is answered per tick; a second visible box waits for the next one.
            return;
        }
    });
    poll_.start(5);
}

BoxAnswerer::~BoxAnswerer() { poll_.stop(); }

// Returns the first recorded text with this prefix, or an empty string when no box began with it,
// which tests use to mean the box never showed.
QString BoxAnswerer::StartingWith(const QString& start) const {
    for (const QString& text : texts_)
        if (text.startsWith(start)) return text;
    return {};
}

bool WaitUntil(const std::function<bool()>& done, int seconds) {
    QElapsedTimer clock;
    clock.start();
    // The condition is checked first, so one that already holds returns at once, with no events
    // pumped.
    while (!done()) {
        // The limit is computed in 64-bit milliseconds, so a large number of seconds cannot
        // overflow an int.
        if (clock.elapsed() > seconds * 1000LL) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

WindowTest::WindowTest(const fs::path& engine, const ui::DesktopLinks* desktop) : FakeEngineSetup(engine) {
    // XDG_VIDEOS_DIR points at the test's output folder before the app is built; the tests expect
    // outputs under output.
    environment.Set("XDG_VIDEOS_DIR", output.Path().string());
    application_ = std::make_unique<app::ConverterApp>(home.Path().string(), home.Slash());
    // One Job at a time, so the engine runs come in list order; a test of
    // several at once says so.
    application_->GetSettings().ConversionsAtOnce = 1;
    dialog_ = std::make_unique<ui::MainDialog>(
        *application_, desktop ? *desktop : ui::DesktopLinks{fakes.power, fakes.sleep, fakes.notifier});
    dialog_->show();
    // Lets the shown window finish its pending events before a test starts driving it.
    QApplication::processEvents();
}

WindowTest::~WindowTest() {
    // The window was built with a reference to the app, so it goes first.
    dialog_.reset();
    application_.reset();
}

QString WindowTest::Cell(int row, int column) const {
    const QAbstractItemModel& model = *Controls().fileList->model();
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

QString WindowTest::CellTip(int row, int column) const {
    const QAbstractItemModel& model = *Controls().fileList->model();
    return model.data(model.index(row, column), Qt::ToolTipRole).toString();
}

int WindowTest::Rows() const { return Controls().fileList->model()->rowCount(); }

int WindowTest::Add(const std::vector<std::string>& paths) {
    QStringList list;
    for (const std::string& path : paths) list << QString::fromStdString(path);
    dialog_->AddFilesFromOutside(list);
    // Returns the total number of rows after adding, not only the new ones; tests that start with
    // an empty list compare it with the count added.
    return Rows();
}

bool WindowTest::WaitForRunEnd(int seconds) {
    // A run is over when the session no longer reports Converting.
    return WaitUntil([this] { return !dialog_->Session().Converting(); }, seconds);
}

}  // namespace window_testing
