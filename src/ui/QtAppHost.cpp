/*
 * Runs the Qt side of the application: it makes start-up paths absolute, runs the main dialog with
 * list recovery and a hand-over server for later starts, and ends the process on a signal, either
 * through the running dialog or at once.
 */
#include "ui/QtAppHost.h"

#include <QApplication>
#include <QFileInfo>
#include <QPalette>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "app/ListRecovery.h"
#include "platform/MessageBox.h"
#include "ui/Fonts.h"
#include "ui/HandOverServer.h"
#include "ui/MainDialog.h"

namespace ui {
namespace {

QColor ToColor(app::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The suffix test ignores case, so both "a.vpt" and "A.VPT" count as projects.
bool IsProject(const QString& path) { return path.endsWith(QStringLiteral(".vpt"), Qt::CaseInsensitive); }

// Jobs keep their sources whole: a project saved later, or the same file
// added again by its full path, must not depend on where the program started.
QStringList Absolute(const QStringList& paths) {
    QStringList absolute;
    for (const QString& path : paths) absolute << QFileInfo(path).absoluteFilePath();
    return absolute;
}

}  // namespace

QtAppHost::QtAppHost(QStringList startupFiles) : startupFiles_(Absolute(startupFiles)) {
    InstallFontSubstitutions();
}

void QtAppHost::ShowMessage(const std::string& text) { platform::ShowMessage(text); }

void QtAppHost::SetDialogColours(app::Rgb background, app::Rgb text) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, ToColor(background));
    palette.setColor(QPalette::WindowText, ToColor(text));
    QApplication::setPalette(palette);
}

void QtAppHost::OpenFromOutside(MainDialog& dialog, const QStringList& paths) {
    // Only a single path that is a project is opened as one; with two or more paths, any project
    // among them is added like any other file.
    if (paths.size() == 1 && IsProject(paths.first())) dialog.OpenProjectFromOutside(paths.first());
    else if (!paths.isEmpty()) dialog.AddFilesFromOutside(paths);
}

void QtAppHost::RunMainDialog(app::ConverterApp& application) {
    MainDialog dialog(application, {power_, sleep_, notifier_});
    const app::ListRecovery recovery(std::filesystem::path(application.SettingsFile()).parent_path());
    const bool listLeftBehind = recovery.ListLeftBehind();
    // Once the window shows: the list left behind, then the files of a file
    // manager's "Open with".
    QTimer::singleShot(0, &dialog, [this, &dialog, &recovery, listLeftBehind] {
        if (listLeftBehind && platform::ShowMessage(app::kRestoreListQuestion, platform::MessageButtons::YesNo) ==
                                  platform::MessageAnswer::Yes)
            dialog.OpenProjectFromOutside(QString::fromStdString(recovery.ListFile()));
        recovery.Begin();
        dialog.KeepList(recovery);
        if (!startupFiles_.isEmpty()) OpenFromOutside(dialog, startupFiles_);
    });
    HandOverServer handOvers(application.HandOverSocket(),
                             [&dialog](const QStringList& paths) { OpenFromOutside(dialog, paths); });
    // dialog_ points at the local dialog only while exec() runs, so EndOnRequest never reaches it
    // after it is destroyed.
    dialog_ = &dialog;
    dialog.exec();
    dialog_ = nullptr;
    recovery.End();
}

bool QtAppHost::HandToRunningCopy(const std::string& socketPath) {
    // A start without files returns false without trying the socket.
    return !startupFiles_.isEmpty() && HandOverFiles(socketPath, startupFiles_);
}

void QtAppHost::EndOnRequest(int signal) {
    // Signal 15, for example, gives exit code 143; without a running dialog, std::_Exit ends the
    // process at once, running no destructors or atexit handlers.
    const int exitCode = 128 + signal;
    if (dialog_) dialog_->EndForRequest(exitCode);
    else std::_Exit(exitCode);
}

}  // namespace ui
