// "Video information": the sheet of one Job's source, destination, duration
// and clip, painted on a light panel.
#pragma once

#include <vector>

#include "model/Job.h"
#include "model/VideoInfoSheet.h"
#include "ui/SmallDialog.h"

namespace ui {

class VideoInfoDialog : public SmallDialog {
public:
    VideoInfoDialog(const model::Job& job, QWidget* parent);

    const std::vector<model::SheetLine>& Lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<model::SheetLine> lines_;
};

}  // namespace ui
