// The DVD dialog: one drive, one title of the disc in it, a chapter range,
// a subtitle, an audio stream and an audio channel. It identifies the disc
// itself through its own exchange; after OK the exchange folder holds the
// chosen title's record. Besides the drives, the "..." button takes a disc
// image or a copied VIDEO_TS folder as a drive of its own.
// User-interface thread only; identify runs block it.
#pragma once

#include <QDialog>

#include <array>
#include <optional>

#include "engine/DvdChoice.h"
#include "engine/EngineExchange.h"
#include "engine/Identify.h"

class QComboBox;

class QLabel;

namespace ui {

class DvdDialog : public QDialog {
    Q_OBJECT

public:
    // Messages go to `showMessage`; by default into message boxes.
    explicit DvdDialog(QWidget* parent = nullptr, engine::MessageSink showMessage = {});

    // Opens and runs the dialog: the choice after OK (an empty driveRoot
    // when nothing usable was chosen), nothing after Cancel.
    std::optional<model::DvdSelection> Choose();

    // The opening step: fills the drive box, identifies a single drive and,
    // when there is no drive at all, says so beside the disc image button.
    // Choose() calls it.
    void Open();
    // Takes a disc image, or a VIDEO_TS folder through a file inside it, as
    // a drive, and chooses it.
    void ChooseDiscImage(const QString& chosenFile);

    // The choice made by OK.
    const model::DvdSelection& Selection() const { return selection_; }
    // What the dialog says beside the disc image button; empty when nothing.
    QString DriveNote() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const exchange::VideoInfo* IdentifyTitle(const std::string& driveRoot, int title);
    void PlaceControls();
    void ShowChoice();
    engine::DvdPositions BoxPositions() const;
    void DriveChosen();
    void TitleChosen();
    void AskForDiscImage();
    void AcceptChoice();

    engine::MessageSink showMessage_;
    engine::EngineExchange exchange_;
    engine::DvdChoice choice_;
    model::DvdSelection selection_;
    QComboBox* drive_;
    QComboBox* title_;
    QComboBox* firstChapter_;
    QComboBox* lastChapter_;
    QComboBox* subtitle_;
    QComboBox* audio_;
    QComboBox* audioChannel_;
    QLabel* driveNote_;
};

}  // namespace ui
