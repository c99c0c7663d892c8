/*
 * Feeds every run and preview event to the stay-awake lock and, for a run end that is neither
 * quiet nor refused, posts a notification whose action opens the output folder.
 */
#include "ui/RunOnDesktop.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>
#include <variant>

#include "app/RunEndChoices.h"

namespace ui {

RunOnDesktop::RunOnDesktop(const DesktopLinks& desktop, std::function<std::string()> outputFolder)
    : notifier_(desktop.notifier), outputFolder_(std::move(outputFolder)), awake_(desktop.sleep) {}

void RunOnDesktop::Follow(const engine::RunEvent& event, bool quiet) {
    // Every event reaches awake_ first, quiet or not, so the lock follows each run to its end.
    awake_.Follow(event);
    const auto* ended = std::get_if<engine::RunEnded>(&event);
    if (ended && !quiet && !ended->summary.refused) Notify(ended->summary);
}

void RunOnDesktop::Notify(const engine::RunSummary& summary) {
    // The folder of this run's outputs, even if the box changes afterwards.
    const QUrl folder = QUrl::fromLocalFile(QString::fromStdString(outputFolder_()));
    notifier_.Notify(app::RunEndNotification(summary), [folder] { QDesktopServices::openUrl(folder); });
}

}  // namespace ui
