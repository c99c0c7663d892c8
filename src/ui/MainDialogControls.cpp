/*
 * Builds every child control of the main dialog, each parented to the window, and places it at the
 * fixed rectangles of the layout header. BuildMainDialogControls fills one MainDialogControls in a
 * set order: the image buttons, then the file list's model and view, then the bottom area and the
 * player area, with each helper writing into the same struct. After building, ShowPosition is the
 * only function here the dialog calls, and it keeps the position slider and its time label in
 * step.
 */
#include "ui/MainDialogControls.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>

#include <algorithm>

#include "controls/BitmapSlider.h"
#include "controls/FlatComboBox.h"
#include "controls/GradientProgressBar.h"
#include "controls/HoverBitmapButton.h"
#include "controls/KeylessEdit.h"
#include "controls/PropertyListBox.h"
#include "controls/RangeSlider.h"
#include "controls/ToggleBitmapButton.h"
#include "model/ModelTexts.h"
#include "model/TimeText.h"
#include "ui/FileListView.h"
#include "ui/KeyboardTable.h"
#include "ui/MainDialogLayout.h"
#include "ui/PlayerWindow.h"

namespace ui {
namespace layout = main_dialog;

namespace {

// The range slider's constructor takes no number, so this one becomes its object name, the text
// "10002".
constexpr int kRangeSliderId = 10002;
// Handed to the position slider's constructor as its control number.
constexpr int kPositionSliderId = 1022;

// Each layout entry becomes a hover button keyed by its control number; the 21 numbers are
// distinct, so no entry overwrites another in the map.
void MakeImageButtons(QWidget& window, MainDialogControls& made) {
    for (const layout::ImageButton& entry : layout::kImageButtons) {
        auto* button = new controls::HoverBitmapButton(entry.control, &window);
        button->SetBitmaps({entry.normal, entry.pressed, entry.hover});
        button->setGeometry(entry.place);
        // With no focus, a click on a button leaves keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        made.buttons[entry.control] = button;
    }
    made.playButton = new controls::ToggleBitmapButton(layout::kPlayButton, &window);
    // A 0 pressed bitmap means the normal one is used; the first set shows play, the second pause.
    made.playButton->SetBitmaps({layout::kPlayNormal, 0, layout::kPlayHover},
                                {layout::kPauseNormal, 0, layout::kPauseHover});
    made.playButton->setGeometry(layout::kPlayButtonPlace);
    made.playButton->setFocusPolicy(Qt::NoFocus);
    // Kept in the map as well, so the tooltip loop below and any lookup by number reach it; the
    // map ends with 22 buttons.
    made.buttons[layout::kPlayButton] = made.playButton;
    for (auto [control, button] : made.buttons) button->setToolTip(QString::fromLatin1(keyboard::ButtonTip(control)));
}

void MakeBottomArea(QWidget& window, MainDialogControls& made) {
    made.profileBox = new controls::FlatComboBox(&window);
    // Adds every entry except the last one, e.g. four of five. Written as entry + 1 < size so that
    // an empty table adds nothing instead of wrapping around.
    for (std::size_t entry = 0; entry + 1 < model::texts::kProfileBoxEntries.size(); ++entry)
        made.profileBox->addItem(QString::fromLatin1(model::texts::kProfileBoxEntries[entry]));
    made.profileBox->setGeometry(layout::kProfileBoxClosed);
    made.profileBox->setCurrentIndex(0);

    made.outputFolderBox = new controls::KeylessEdit(&window);
    made.outputFolderBox->setGeometry(layout::kOutputFolderBox);

    // Both bars get the same setup through pointers to their fields; the 0 to 100 range takes the
    // run's percentages as they are.
    for (auto [bar, place] : {std::pair{&made.jobProgress, layout::kJobProgress},
                              std::pair{&made.runProgress, layout::kRunProgress}}) {
        *bar = new controls::GradientProgressBar(&window);
        (*bar)->setRange(0, 100);
        (*bar)->setValue(0);   // empty until a run starts
        (*bar)->setGeometry(place);
    }

    made.paceText = new QLabel(&window);
    made.paceText->setGeometry(layout::kPaceText);
    made.paceText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The line under the bars is as tall as the window's edge leaves it.
    QFont small = made.paceText->font();
    // kPaceText runs from 527 to 538, so it is 12 pixels tall and the font is 10 pixels.
    small.setPixelSize(layout::kPaceText.height() - 2);
    made.paceText->setFont(small);

    made.shutdownBox = new QCheckBox(QString::fromLatin1(layout::kShutdownText), &window);
    made.shutdownBox->setGeometry(layout::kShutdownBox);
    // Starts unchecked, so a run's end powers off only after the user checks it.
    made.shutdownBox->setChecked(false);
}

void MakePlayerArea(QWidget& window, MainDialogControls& made) {
    made.playerWindow = new PlayerWindow(&window);
    made.playerWindow->setGeometry(layout::kPlayerWindow);

    made.positionSlider = new controls::BitmapSlider(kPositionSliderId, &window);
    made.positionSlider->SetBitmapChannel(layout::kPositionChannel, layout::kPositionChannelActive);
    made.positionSlider->SetBitmapThumb(layout::kPositionThumb, layout::kPositionThumbActive, true,
                                        controls::TransparentColour::OfPixel(0, 0));
    made.positionSlider->SetDrawFocusRect(false);
    made.positionSlider->SetMargin(1, 1, 0, 0);
    // Before a Job is shown, the slider runs from 0 to 100 and starts at 0.
    made.positionSlider->SetRange(0, layout::kPositionRangeEnd);
    made.positionSlider->SetPos(layout::kPositionStart);
    // Only the top-left corner of kPositionSlider is used; the slider keeps its own size.
    made.positionSlider->move(layout::kPositionSlider.topLeft());
    made.positionTime = new QLabel(&window);
    made.positionTime->setGeometry(layout::kPositionTime);
    made.positionTime->setAlignment(Qt::AlignCenter);
    // Matches the slider's start at 0.
    made.positionTime->setText(QString::fromLatin1(model::kZeroDvdTimeText));

    made.rangeSlider = new controls::RangeSlider(&window);
    made.rangeSlider->setObjectName(QString::number(kRangeSliderId));
    made.rangeSlider->setGeometry(layout::kRangeSlider);

    made.profilePanel = new controls::PropertyListBox(&window);
    made.profilePanel->setGeometry(layout::kProfilePanel);
}

}  // namespace

void ShowPosition(const MainDialogControls& controls, double seconds) {
    controls.positionSlider->SetPos(seconds);
    controls.positionTime->setText(QString::fromStdString(model::FormatDvdTimeText(std::max(seconds, 0.0))));
}

MainDialogControls BuildMainDialogControls(QWidget& window, const model::JobList& jobs) {
    MainDialogControls made;
    MakeImageButtons(window, made);
    // The model is made before the view that is given it. Because it lives on the heap, returning
    // `made` moves only the pointer, and the object stays at the same address.
    made.fileListModel = std::make_unique<FileListModel>(jobs);
    made.fileList = new FileListView(*made.fileListModel, window, &window);
    made.fileList->setGeometry(layout::kFileList);
    MakeBottomArea(window, made);
    MakePlayerArea(window, made);
    return made;
}

}  // namespace ui
