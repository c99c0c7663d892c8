#include "ui/IdentifyProgress.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>

namespace ui {

IdentifyProgress::IdentifyProgress(model::MediaIdentifier& inner, QWidget& window)
    : inner_(inner), window_(window) {}

IdentifyProgress::~IdentifyProgress() { delete dialog_; }

void IdentifyProgress::Begin(int fileCount) {
    fileCount_ = fileCount;
    fileNumber_ = 0;
    delete dialog_;
    // A single file is identified without a dialog.
    if (fileCount <= 1) return;
    dialog_ = new QProgressDialog(&window_);
    dialog_->setWindowTitle(QStringLiteral("Adding files"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setRange(0, fileCount);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
}

std::optional<model::MediaFacts> IdentifyProgress::IdentifyFile(const std::string& path) {
    if (Cancelled()) return std::nullopt;
    ++fileNumber_;
    if (dialog_) {
        dialog_->setLabelText(QStringLiteral("Identifying file %1 of %2:\n%3")
                                  .arg(fileNumber_)
                                  .arg(fileCount_)
                                  .arg(QFileInfo(QString::fromStdString(path)).fileName()));
        dialog_->setValue(fileNumber_ - 1);
    }
    // The identify run blocks; the window keeps painting while it goes on.
    std::optional<model::MediaFacts> facts;
    QEventLoop loop;
    QThread* worker = QThread::create([&] { facts = inner_.IdentifyFile(path); });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // The modal dialog keeps the user's input from the window; without it the
    // window takes none while the file is identified.
    loop.exec(dialog_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    if (dialog_) {
        dialog_->setValue(fileNumber_);
        if (fileNumber_ == fileCount_) dialog_->hide();
    }
    return facts;
}

bool IdentifyProgress::Cancelled() const { return dialog_ && dialog_->wasCanceled(); }

std::optional<model::MediaFacts> IdentifyProgress::LastIdentifiedTitle() { return inner_.LastIdentifiedTitle(); }

}  // namespace ui
