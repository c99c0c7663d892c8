// Adding files identifies them one after another, each through an engine
// run. The window stays modal but not frozen meanwhile: each identify run
// goes on on a worker thread while a small dialog shows which file of how
// many is being identified, and its Cancel ends the adding after the
// current file (the files after it are not added).
#pragma once

#include <QPointer>

#include "model/MediaIdentifier.h"

class QProgressDialog;
class QWidget;

namespace ui {

class IdentifyProgress final : public model::MediaIdentifier {
public:
    // `inner` does the identify runs; both must outlive this object.
    IdentifyProgress(model::MediaIdentifier& inner, QWidget& window);
    ~IdentifyProgress() override;

    // Announces the files about to be identified; shows the dialog for more
    // than one. Identify runs that follow may show messages from the worker
    // thread, so the sink of `inner` must be callable from any thread.
    void Begin(int fileCount);

    std::optional<model::MediaFacts> IdentifyFile(const std::string& path) override;
    std::optional<model::MediaFacts> LastIdentifiedTitle() override;

    // True once the dialog's Cancel was pressed (or the dialog closed).
    bool Cancelled() const;

private:
    model::MediaIdentifier& inner_;
    QWidget& window_;
    QPointer<QProgressDialog> dialog_;
    int fileCount_ = 0;
    int fileNumber_ = 0;
};

}  // namespace ui
