/*
 * The frameless main window. It builds its controls and session, then routes each button,
 * shortcut, popup-menu choice and posted list message to a member handler, which mostly delegates
 * to session_ and refreshes the settings panel from the selected row. Run and preview events from
 * the session are moved onto the UI thread with OnUiThread before the desktop links and the window
 * show them. Closing, exiting and an outside end request all go through EndRunForClosing, which
 * stops a running conversion and waits for it before the Jobs go or the process ends. Files are
 * added through IdentifyProgress, and drops that arrive meanwhile wait until that adding is done.
 */
#include "ui/MainDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QUrl>

#include <cstdlib>
#include <utility>

#include "app/ConverterApp.h"
#include "app/ListRecovery.h"
#include "controls/BitmapSlider.h"
#include "controls/CommandButton.h"
#include "controls/FlatComboBox.h"
#include "controls/GradientProgressBar.h"
#include "controls/HyperLink.h"
#include "controls/KeylessEdit.h"
#include "controls/LinkFailureTexts.h"
#include "controls/RangeSlider.h"
#include "controls/SkinBitmaps.h"
#include "controls/SkinMenu.h"
#include "engine/ExchangeIdentifier.h"
#include "model/LeftOutFiles.h"
#include "model/ModelTexts.h"
#include "model/OutputPaths.h"
#include "platform/InstallLayout.h"
#include "platform/MessageBox.h"
#include "platform/ProcessorUse.h"
#include "ui/AboutDialog.h"
#include "ui/CommandTable.h"
#include "ui/ConversionsDialog.h"
#include "ui/FileListView.h"
#include "ui/FolderBrowser.h"
#include "ui/Fonts.h"
#include "ui/IdentifyProgress.h"
#include "ui/KeyboardTable.h"
#include "ui/ListKeeper.h"
#include "ui/MainDialogLayout.h"
#include "ui/MakerInfo.h"
#include "ui/MenuTables.h"
#include "ui/OutputNameDialog.h"
#include "ui/RunStateDelegate.h"
#include "ui/OverwriteDialog.h"
#include "ui/VideoInfoDialog.h"
#include "ui/UiThread.h"
#include "ui/WindowTexts.h"

namespace ui {
namespace layout = main_dialog;

namespace {

constexpr int kColumnWidthsSaveDelay = 300;   // ms

// Centres on the primary screen: a 1920 x 1080 screen and an 800 x 600 window give (560, 240).
// Without a screen the window goes to (0, 0).
QPoint CentredOnScreen(QSize size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->geometry();
    return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

QFont StripFont(QFont::Weight weight) {
    QFont font(kDialogFontFamily);
    font.setPixelSize(layout::kStripTextPixelHeight);
    font.setWeight(weight);
    return font;
}

// Text drawn with its cell's top-left corner at `position`, as text output
// on a device context places it.
void DrawTextAt(QPainter& painter, QPoint position, const QString& text) {
    // A box as wide as the window and two strip lines high, aligned top-left, so `position` is the
    // top of the text and not its baseline, as drawText at a point would use.
    painter.drawText(QRect(position, QSize(layout::kWindowSize.width(), layout::kStripTextPixelHeight * 2)),
                     Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

// The settings-save callback captures `application` by reference, so the application must outlive
// the window.
MainDialog::MainDialog(app::ConverterApp& application, const DesktopLinks& desktop, QWidget* parent)
    : QDialog(parent),
      session_(application.GetSettings(), [&application] { return application.SaveSettings(); }, desktop.power),
      controls_(BuildMainDialogControls(*this, session_.Jobs())),
      panelView_(controls_, session_, *this),
      drag_(*this, layout::kDragStrip),
      desktop_(desktop, [this] { return session_.OutputFolder(); }) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    setWindowTitle(layout::kWindowTitle);
    setWindowIcon(QIcon(controls::SkinBitmap(layout::kApplicationIcon, devicePixelRatioF())));
    setFont(QFont(kDialogFontFamily, kDialogFontPointSize));
    setFixedSize(layout::kWindowSize);
    move(CentredOnScreen(layout::kWindowSize));
    controls_.outputFolderBox->setText(QString::fromStdString(session_.OutputFolder()));
    // A saved list with the wrong number of widths is ignored, and restoring emits no
    // ColumnResized, so no save follows.
    controls_.fileList->SetColumnWidths(session_.GetSettings().listColumnWidths);
    WireControls();
    // Builds the panel rows only after the controls are wired.
    panelView_.Commands().BuildRows();
}

// Also stops a running conversion when the window is destroyed without going through closeEvent.
MainDialog::~MainDialog() { EndRunForClosing(); }

void MainDialog::WireControls() {
    // Every image button reaches RunCommand, which tells popup buttons from plain commands.
    for (auto [number, button] : controls_.buttons)
        connect(button, &controls::CommandButton::Command, this, &MainDialog::RunCommand);
    // One QShortcut owned by the window per table entry; the command number is captured by value.
    for (const keyboard::Shortcut& entry : keyboard::Shortcuts())
        connect(new QShortcut(QKeySequence(entry.keys), this), &QShortcut::activated, this,
                [this, command = entry.command] { RunCommand(command); });
    // The desktop hears of a run's end before the window's own box shows it.
    session_.SubscribeToRun([this](const engine::RunEvent& event) {
        // closing_ is read when the event is shown on the UI thread, not when it is raised, so the
        // desktop sees a close that began meanwhile.
        OnUiThread(*this, [this, event] { desktop_.Follow(event, closing_); });
    });
    session_.SubscribeToRun([this](const engine::RunEvent& event) {
        OnUiThread(*this, [this, event] { ShowRunEvent(event); });
    });
    session_.SubscribeToPreview([this](const engine::PreviewEvent& event) {
        OnUiThread(*this, [this, event] {
            desktop_.Follow(event);
            ShowPreviewEvent(event);
        });
    });
    connect(controls_.outputFolderBox, &QLineEdit::textChanged, this, &MainDialog::OutputFolderEdited);
    connect(controls_.profileBox, &QComboBox::currentIndexChanged, this, &MainDialog::ProfileChosen);
    connect(controls_.fileList, &FileListView::FilesDropped, this, &MainDialog::AddFilesFromOutside);
    // The panel shows the selected row, whatever selected it; a click on
    // the row already selected shows it afresh.
    connect(controls_.fileList, &FileListView::SelectionMoved, this, &MainDialog::ShowSelectedJob);
    // The delegate holds runRows_, so clearing it below changes what the Id column paints.
    controls_.fileList->setItemDelegateForColumn(FileListModel::kIdColumn,
                                                 new RunStateDelegate(runRows_, controls_.fileList));
    // A run's row states belong to its rows: once the list's rows change,
    // they would show against other Jobs.
    const QAbstractItemModel* rows = controls_.fileListModel.get();
    // Loops over pointers to the two row signals to avoid writing the same connection twice.
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(rows, changed, this, [this] { runRows_.Clear(); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { runRows_.Clear(); });
    for (auto clicked : {&FileListView::RowClicked, &FileListView::RowRightClicked})
        connect(controls_.fileList, clicked, this, &MainDialog::ShowSelectedJob);
    // A header drag resizes a column many times; the widths are saved once it settles.
    columnWidthsSave_.setSingleShot(true);
    columnWidthsSave_.setInterval(kColumnWidthsSaveDelay);
    // Each resize step restarts the 300 ms timer, so a whole drag saves once, 300 ms after its
    // last step.
    connect(controls_.fileList, &FileListView::ColumnResized, &columnWidthsSave_, qOverload<>(&QTimer::start));
    connect(&columnWidthsSave_, &QTimer::timeout, this, &MainDialog::SaveColumnWidths);
    connect(controls_.fileList, &FileListView::RowDoubleClicked, this, [this] {
        // Stopping first makes a double click start the row afresh instead of pausing a preview
        // that is already playing.
        StopPlaying();
        PlayOrPause();
    });
}

void MainDialog::RunCommand(int command) {
    // Button numbers that own a popup menu open it; every other number is run directly.
    if (menus::PopupMenuOfButton(command)) ShowPopupMenu(command);
    else Dispatch(command);
}

bool MainDialog::Dispatch(int command) {
    // A number with no handler does nothing and returns false.
    const std::optional<CommandHandler> handler = HandlerOfCommand(command);
    if (!handler) return false;
    // Taking the focus closes an editor open in the profile panel.
    setFocus();
    (this->**handler)();
    return true;
}

bool MainDialog::event(QEvent* event) {
    // Panel messages are tried first, then the list's context-menu messages posted by
    // FileListView, then the slider message; everything else is left to QDialog.
    if (panelView_.HandleMessage(event->type())) return true;
    if (const std::optional<CommandHandler> handler = HandlerOfListMessage(event->type())) {
        (this->**handler)();
        return true;
    }
    if (event->type() == controls::MSG_SLIDER_MOVED) {
        SeekTo();
        return true;
    }
    return QDialog::event(event);
}

// ---- painting, keys, moving, closing ----

void MainDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap background = controls::SkinBitmap(layout::kBackgroundBitmap, devicePixelRatioF());
    // Without the background the window cannot be drawn: a message is shown, and a Quit is posted
    // so the application leaves its loop after this paint.
    if (background.isNull()) {
        platform::ShowMessage(texts::kNotEnoughMemory);
        QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
        return;
    }
    painter.drawPixmap(0, 0, background);
    PaintTopStrip(painter);
}

void MainDialog::PaintTopStrip(QPainter& painter) const {
    painter.setPen(layout::kStripTextColour);
    painter.setFont(StripFont(QFont::Normal));
    DrawTextAt(painter, layout::kMakerNamePosition, maker::kName);
    painter.setFont(StripFont(QFont::Bold));
    DrawTextAt(painter, layout::kWindowTitlePosition, layout::kWindowTitle);
}

void MainDialog::keyPressEvent(QKeyEvent* event) {
    // Neither Escape nor Enter closes the window.
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        // Accepted here so that QDialog's Escape-to-reject and Enter-to-default-button never act.
        case Qt::Key_Enter: event->accept(); return;
        default: QDialog::keyPressEvent(event);
    }
}

void MainDialog::mousePressEvent(QMouseEvent* event) {
    // drag_ claims presses in the drag strip; any other press gets normal dialog handling.
    if (!drag_.Press(*event)) {
        QDialog::mousePressEvent(event);
        return;
    }
    // A press in the drag strip shows the pause marker while paused.
    if (session_.PreviewPaused()) SetPlayerPaused(true);
}

void MainDialog::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_.Move(*event)) QDialog::mouseMoveEvent(event);
}

void MainDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (!drag_.Release(*event)) QDialog::mouseReleaseEvent(event);
}

bool MainDialog::ConfirmExit() {
    // The question depends on whether a batch is running.
    const char* question = session_.Converting() ? texts::kExitWhileConverting : texts::kExitAnyway;
    return platform::ShowMessage(question, platform::MessageButtons::OkCancel, texts::kExitCaption) ==
           platform::MessageAnswer::Ok;
}

void MainDialog::SaveColumnWidths() {
    // Stops a pending timer so that the same widths are not saved again later.
    columnWidthsSave_.stop();
    session_.SetListColumnWidths(controls_.fileList->ColumnWidths());
}

void MainDialog::closeEvent(QCloseEvent* event) {
    // Ignored first: a cancelled question leaves the window open, and done() below is what closes
    // it.
    event->ignore();
    if (!ConfirmExit()) return;
    // Saves at once, since a resize save may still be waiting on its timer.
    SaveColumnWidths();
    // The conversion thread reads the Jobs: its run ends before they go.
    EndRunForClosing();
    StopPreview();
    // The Jobs are dropped only after the run and the preview have ended.
    session_.DropJobs();
    done(QDialog::Accepted);
}

void MainDialog::EndRunForClosing() {
    // Set even when nothing runs, so that EndForRequest and the desktop's run following both see
    // the window closing.
    closing_ = true;
    if (!session_.Converting()) return;
    session_.StopConverting();
    // A question the run still asks is answered here.
    while (session_.Converting()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    session_.WaitForRunEnd();
}

void MainDialog::EndForRequest(int exitCode) {
    // A request during a close does nothing; the close already ends the run.
    if (closing_) return;
    EndRunForClosing();
    StopPreview();
    // _Exit skips destructors and atexit handlers, so nothing after this point is saved.
    std::_Exit(exitCode);
}

void MainDialog::ExitProgram() {
    if (!ConfirmExit()) return;
    SaveColumnWidths();
    // As the question said: a running conversion is stopped, so no engine
    // goes on alone; then the process ends at once.
    EndRunForClosing();
    StopPreview();
    // The list recovery is ended here because _Exit runs no destructors; recovery_ stays null
    // unless KeepList was called.
    if (recovery_) recovery_->End();
    std::_Exit(1);
}

void MainDialog::KeepList(const app::ListRecovery& recovery) {
    recovery_ = &recovery;
    // The keeper is owned by the window and is deleted with it.
    new ListKeeper(*controls_.fileList->model(), session_.Jobs(), recovery, this);
}

void MainDialog::Minimise() { showMinimized(); }

void MainDialog::ShowPopupMenu(int button) {
    const std::optional<int> menu = menus::PopupMenuOfButton(button);
    const auto found = controls_.buttons.find(button);
    // A number without a menu, or without a button to place it under, opens nothing.
    if (!menu || found == controls_.buttons.end()) return;
    controls::SkinMenu popup(this);
    popup.LoadMenu(menus::MenuItems(*menu));
    // Track gives 0 when nothing was chosen, and then nothing is dispatched.
    if (const int command = popup.Track(controls::SkinMenu::BelowButton(*found->second))) Dispatch(command);
}

// ---- the list ----

void MainDialog::AddFiles() {
    // Messages from the identify runs reach the user through ShowMessage.
    engine::ExchangeIdentifier engineIdentifier(session_.IdentifyExchange(),
                                                [this](const std::string& text) { ShowMessage(text); });
    IdentifyProgress identifier(engineIdentifier, *this);
    // pendingProgress_ points at this stack object only while session_.AddFiles runs, and drops
    // are queued while it is set.
    pendingProgress_ = &identifier;
    const model::AddedFiles added = session_.AddFiles(*this, identifier);
    // The panel checks every Job against the newly added ones before the left-out files are
    // reported.
    panelView_.Commands().CheckAllJobs();
    pendingProgress_ = nullptr;
    if (const std::optional<std::string> leftOut = model::LeftOutText(added)) ShowMessage(*leftOut);
    // std::exchange empties the queue before adding, so files dropped during that adding queue up
    // again and are added after it in turn.
    if (!droppedMeanwhile_.isEmpty()) AddFilesFromOutside(std::exchange(droppedMeanwhile_, {}));
}

void MainDialog::AddFilesFromOutside(const QStringList& paths) {
    // The window keeps taking drops while files are identified: those files
    // are added after the ones under way, not in the middle of their adding.
    if (pendingProgress_) {
        droppedMeanwhile_ += paths;
        return;
    }
    // outsideFiles_ is non-empty only for the length of this AddFiles call.
    outsideFiles_ = paths;
    AddFiles();
    outsideFiles_.clear();
}

void MainDialog::OpenProjectFromOutside(const QString& path) {
    outsideFiles_ = {path};
    OpenProject();
    outsideFiles_.clear();
}

void MainDialog::ShowSelectedJob() { panelView_.Commands().RefreshFromJob(SelectedRow()); }

void MainDialog::RemoveSelectedJob() {
    session_.RemoveSelectedJobs(*this);
    // Deselects every row; -1 is out of range for SelectRow.
    controls_.fileList->SelectRow(-1);
    // Removed rows leave the selection without a signal.
    ShowSelectedJob();
}

void MainDialog::ClearJobs() {
    session_.ClearJobs(*this);
    ShowSelectedJob();
}

void MainDialog::AddDvdTitle() {
    session_.AddDvdTitle(*this);
    ShowSelectedJob();
}

void MainDialog::OpenProject() {
    session_.OpenProject(*this);
    panelView_.Commands().CheckAllJobs();
    ShowSelectedJob();
}

void MainDialog::SaveProject() { session_.SaveProject(*this); }

// ---- profiles ----

void MainDialog::ProfileChosen(int) {
    // The panel shows whatever ApplyPreset reports as changed.
    panelView_.ShowPanelChange(session_.ApplyPreset(*this));
    // The rows last held another selected Job's values when the first one
    // kept its entry: they show the first one again.
    if (SelectedRows().size() > 1) ShowSelectedJob();
}

void MainDialog::SaveProfileAs() { session_.SaveProfileAs(*this); }

void MainDialog::LoadProfile() { panelView_.ShowPanelChange(session_.LoadProfile(*this)); }

// ---- converting ----

void MainDialog::Convert() { session_.Convert(*this); }

void MainDialog::StopConverting() { session_.StopConverting(); }

// ---- the preview ----

void MainDialog::PlayOrPause() {
    // Clears the pause marker before the selected row is played or paused.
    SetPlayerPaused(false);
    session_.PlayOrPause(*this, SelectedRow(), PlayerWindow());
}

void MainDialog::StopPlaying() { session_.StopPlaying(); }

void MainDialog::PlayPrevious() { PlayNeighbour(-1); }

void MainDialog::PlayNext() { PlayNeighbour(+1); }

void MainDialog::PlayNeighbour(int step) {
    // No row to step to (step -1 before, +1 after the selected row) leaves everything as it is.
    const std::optional<int> row = session_.NeighbourToPlay(*this, step, SelectedRow());
    if (!row) return;
    // Showing the row's settings gives the preview its span.
    controls_.fileList->SelectRow(*row);
    PlayOrPause();
}

void MainDialog::SeekTo() {
    const auto [clipLow, clipHigh] = controls_.rangeSlider->GetSelection();
    // The position is sent together with the slider's maximum and the clip range, so the session
    // can scale it.
    const engine::SeekRequest seek{controls_.positionSlider->GetPos(), controls_.positionSlider->GetRangeMax(),
                                   clipLow, clipHigh};
    SetPlayerPaused(false);
    session_.SeekTo(SelectedRow(), seek, PlayerWindow());
}

// ---- output ----

void MainDialog::BrowseOutputFolder() {
    if (session_.RefusedWhileConverting(*this)) return;
    const std::optional<std::string> folder = FolderBrowser::Choose(session_.OutputFolder(), this);
    if (!folder) return;
    // The box's change handler keeps the folder and rewrites the outputs.
    controls_.outputFolderBox->setText(QString::fromStdString(*folder));
}

// The same as Browse: the folder box is the only output path set here.
void MainDialog::SetOutputPath() { BrowseOutputFolder(); }

void MainDialog::OutputFolderEdited(const QString& text) {
    const std::string folder = text.toStdString();
    // Unchanged text stops here, including the text that this handler writes back itself.
    if (folder == session_.OutputFolder()) return;
    // Outputs are not moved under a running batch: the runner reads them.
    if (!session_.RefusedWhileConverting(*this)) {
        if (session_.SetOutputFolder(folder)) return;
        ShowMessage(texts::kOutputFolderTooLong);
    }
    // The box is reset to the kept folder with signals blocked, so the reset does not run this
    // handler again.
    const QSignalBlocker quiet(controls_.outputFolderBox);
    controls_.outputFolderBox->setText(QString::fromStdString(session_.OutputFolder()));
}

void MainDialog::ChooseOverwriteRule() {
    if (session_.RefusedWhileConverting(*this)) return;
    // A temporary modal dialog; the callback stores the rule it reports.
    OverwriteDialog(session_.GetSettings().OverWriteType, [this](int rule) { session_.SetOverwriteRule(rule); }, this)
        .exec();
}

void MainDialog::ChooseConversionsAtOnce() {
    if (session_.RefusedWhileConverting(*this)) return;
    // The dialog is given the usable processor count alongside the current setting.
    ConversionsDialog(session_.GetSettings().ConversionsAtOnce, platform::UsableProcessorCount(),
                      [this](int count) { session_.SetConversionsAtOnce(count); }, this)
        .exec();
}

void MainDialog::ShowVideoInformation() {
    if (!model::PassRunStateGuard(*this)) return;
    const int row = SelectedRow();
    // With no selection (-1) or a stale row there is nothing to show.
    if (!session_.Jobs().IsValidIndex(row)) return;
    VideoInfoDialog(session_.Jobs().At(row), this).exec();
}

void MainDialog::SetOutputFileName() {
    const int row = SelectedRow();
    if (!session_.Jobs().IsValidIndex(row)) return;
    // The runner reads the output paths: they stay as they are during a run.
    if (session_.RefusedWhileConverting(*this)) return;
    // The preview stops before the name dialog opens.
    StopPreview();
    OutputNameDialog dialog(this, session_.OutputFileName(row), [this, row](const std::string& name) {
        // Each proposed name is checked against the row's Job, and the check's answer is returned
        // to the dialog.
        return model::OutputFileNameProblem(session_.Jobs().At(row), name);
    });
    if (dialog.exec() != QDialog::Accepted) return;
    session_.SetOutputFileName(row, dialog.FileName());
}

void MainDialog::ShowAbout() { AboutDialog(this).exec(); }

void MainDialog::ShowHelp() {
    const std::string page = platform::HelpPagePath();
    // An empty page path and a failed open both lead to the same message.
    if (page.empty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page))))
        ShowMessage(texts::kHelpMissing);
}

void MainDialog::OpenLink(const char* address, const char* failure) {
    // A GotoURL result below kLinkOpenedCode counts as a failure and shows the given text.
    if (controls::HyperLink::GotoURL(QString::fromLatin1(address)) < controls::kLinkOpenedCode) ShowMessage(failure);
}

void MainDialog::OpenWebsite() { OpenLink(maker::kWebsite, texts::kWebsiteNotOpened); }

void MainDialog::ContactUs() { OpenLink(maker::kSupportLink, texts::kContactNotOpened); }

}  // namespace ui
