/*
 * Runs the DVD selection dialog, whose seven combo boxes take their items and current rows from an
 * engine::DvdChoice. Each user action first feeds the boxes' rows back with Take, then lets the
 * choice recompute, then refills every box through ShowChoice. The choice identifies titles
 * through IdentifyTitle, which runs the engine's identify on the dialog's own exchange and sends
 * messages to showMessage_. Controls are placed in dialog units of the dialog font, while the
 * labels are painted at fixed pixel points.
 */
#include "ui/DvdDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>

#include "controls/XPButton.h"
#include "engine/DiscLists.h"
#include "platform/DiscImageDrives.h"
#include "platform/MessageBox.h"
#include "ui/DialogUnits.h"

namespace ui {
namespace {

constexpr char kCaption[] = "DVD Disc";
constexpr char kNoDrive[] = "No CD/DVD drive exists.";
constexpr char kDiscImageHint[] = "Open a DVD image or a copied VIDEO_TS folder";
constexpr char kDiscImageFilter[] = "DVD images and folders (*.iso *.img VIDEO_TS.IFO);;All files (*)";
constexpr QRgb kBackground = qRgb(213, 224, 240);

constexpr int kOk = 1, kCancel = 2, kUnusedDefault = 1044;

// Positions in dialog units: x, y, width, height.
struct Place {
    int x, y, width, height;

    QRect In(const DialogUnits& units) const { return units.Rect(x, y, width, height); }
};

constexpr int kDialogWidth = 190, kDialogHeight = 155;
constexpr Place kOkPlace{50, 136, 38, 12};
constexpr Place kCancelPlace{96, 136, 38, 12};
constexpr Place kUnusedDefaultPlace{144, 106, 18, 8};
constexpr Place kDiscImagePlace{135, 14, 18, 12};
constexpr Place kDriveNotePlace{156, 16, 120, 10};

struct Label {
    const char* text;
    QPoint at;   // pixels from the client area's top left corner
};

// Painted in paintEvent rather than made into widgets; their points are pixels and do not follow
// the font's unit scale.
constexpr Label kLabels[] = {
    {"Drive:", {55, 30}},        {"Title:", {61, 66}},          {"Chapter  From:", {40, 103}},
    {"To:", {232, 103}},         {"Subtitle:", {40, 138}},      {"Audio Stream:", {20, 173}},
    {"Audio Channel:", {20, 211}},
};

// Clears and refills a box from the entries, then selects the row the choice holds for it.
void Fill(QComboBox* box, const std::vector<std::string>& entries, int selected) {
    box->clear();
    for (const std::string& entry : entries) box->addItem(QString::fromStdString(entry));
    box->setCurrentIndex(selected);
}

}  // namespace

// The default sink shows each message in a message box. IdentifyTitle, which choice_ calls back,
// uses exchange_ and showMessage_, and both are declared, and so built, before choice_.
DvdDialog::DvdDialog(QWidget* parent, engine::MessageSink showMessage)
    : QDialog(parent),
      showMessage_(showMessage ? std::move(showMessage)
                               : [](const std::string& text) { platform::ShowMessage(text); }),
      choice_([this](const std::string& root, int title) { return IdentifyTitle(root, title); }) {
    setWindowTitle(QString::fromLatin1(kCaption));
    setFont(SystemDialogFont());
    // The boxes must exist before PlaceControls and the connects below use them.
    for (QComboBox** box : {&drive_, &title_, &firstChapter_, &lastChapter_, &subtitle_, &audio_, &audioChannel_})
        *box = new QComboBox(this);
    // The channel entries are fixed: they are filled once here, and later only their current row
    // changes.
    for (const char* entry : engine::kAudioChannelEntries) audioChannel_->addItem(QString::fromLatin1(entry));
    PlaceControls();

    connect(drive_, &QComboBox::activated, this, &DvdDialog::DriveChosen);
    connect(title_, &QComboBox::activated, this, &DvdDialog::TitleChosen);
}

void DvdDialog::PlaceControls() {
    const DialogUnits units(font());
    setFixedSize(units.X(kDialogWidth), units.Y(kDialogHeight));

    const struct {
        QComboBox* box;
        int id;
        Place place;
    } boxes[] = {
        {drive_, 1037, {59, 14, 72, 74}},        {title_, 1038, {59, 32, 72, 74}},
        {firstChapter_, 1039, {75, 50, 39, 74}}, {lastChapter_, 1040, {127, 50, 39, 74}},
        {subtitle_, 1041, {64, 68, 72, 74}},     {audio_, 1042, {64, 86, 72, 74}},
        {audioChannel_, 1043, {64, 104, 72, 74}},
    };
    for (const auto& [box, id, place] : boxes) {
        box->setObjectName(QString::number(id));
        // The template's height is the opened list's; closed, a box is one line high.
        box->setGeometry(units.X(place.x), units.Y(place.y), units.X(place.width), box->sizeHint().height());
    }

    auto* ok = new controls::XPButton(kOk, this);
    auto* cancel = new controls::XPButton(kCancel, this);
    ok->setText(QStringLiteral("OK"));
    cancel->setText(QStringLiteral("Cancel"));
    ok->setGeometry(kOkPlace.In(units));
    cancel->setGeometry(kCancelPlace.In(units));
    connect(ok, &QPushButton::clicked, this, &DvdDialog::AcceptChoice);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // A hidden default button without a handler: Enter in a box closes nothing.
    auto* unused = new controls::CommandButton(kUnusedDefault, this);
    unused->setText(QStringLiteral("Button1"));
    unused->setGeometry(kUnusedDefaultPlace.In(units));
    unused->setDefault(true);
    unused->hide();

    auto* discImage = new controls::XPButton(0, this);
    discImage->setObjectName(QStringLiteral("discImage"));
    discImage->setText(QStringLiteral("..."));
    discImage->setToolTip(QString::fromLatin1(kDiscImageHint));
    discImage->setGeometry(kDiscImagePlace.In(units));
    connect(discImage, &QPushButton::clicked, this, &DvdDialog::AskForDiscImage);

    driveNote_ = new QLabel(this);
    driveNote_->setGeometry(kDriveNotePlace.In(units));
}

QString DvdDialog::DriveNote() const { return driveNote_->text(); }

// Refills from the drives each time it runs. Only OK sets selection_, so after Cancel the previous
// selection stays in place but is not returned.
std::optional<model::DvdSelection> DvdDialog::Choose() {
    Open();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return selection_;
}

void DvdDialog::Open() {
    std::vector<std::string> drives;
    engine::FindDiscDrives(drives);
    // Without a drive the dialog opens anyway: a disc image may still be
    // chosen, so the note stands beside its button rather than in a box.
    driveNote_->setText(choice_.Open(drives) ? QString() : QString::fromLatin1(kNoDrive));
    ShowChoice();
}

const exchange::VideoInfo* DvdDialog::IdentifyTitle(const std::string& driveRoot, int title) {
    // Returns the info now held in exchange_, which the dialog owns, or nullptr when identify
    // fails.
    return engine::IdentifyDvdTitle(exchange_, driveRoot, title, showMessage_) ? &exchange_.Info() : nullptr;
}

void DvdDialog::ShowChoice() {
    const engine::DvdLists& lists = choice_.Lists();
    const engine::DvdPositions& at = choice_.Positions();
    // Blocks the drive and title boxes' signals while they are cleared and refilled, so the
    // rebuild sends nothing to their listeners.
    const QSignalBlocker blockers[] = {QSignalBlocker(drive_), QSignalBlocker(title_)};
    Fill(drive_, lists.drives, at.drive);
    Fill(title_, lists.titles, at.title);
    Fill(firstChapter_, lists.chapters, at.firstChapter);
    Fill(lastChapter_, lists.chapters, at.lastChapter);
    Fill(subtitle_, lists.subtitles, at.subtitle);
    Fill(audio_, lists.audio, at.audio);
    audioChannel_->setCurrentIndex(at.audioChannel);
}

engine::DvdPositions DvdDialog::BoxPositions() const {
    // Brace initialisation fills DvdPositions in its field order, so this list must follow that
    // order: drive, title, first and last chapter, subtitle, audio, audio channel.
    return {drive_->currentIndex(),   title_->currentIndex(), firstChapter_->currentIndex(),
            lastChapter_->currentIndex(), subtitle_->currentIndex(), audio_->currentIndex(),
            audioChannel_->currentIndex()};
}

void DvdDialog::DriveChosen() {
    // Take must come first so the choice recomputes from the rows on screen, including picks in
    // boxes that have no handler of their own.
    choice_.Take(BoxPositions());
    choice_.DriveChanged();
    ShowChoice();
}

void DvdDialog::TitleChosen() {
    choice_.Take(BoxPositions());
    choice_.TitleChanged();
    ShowChoice();
}

void DvdDialog::AskForDiscImage() {
    const QString chosen = QFileDialog::getOpenFileName(this, QString::fromLatin1(kDiscImageHint), QString(),
                                                        QString::fromLatin1(kDiscImageFilter));
    // Cancelling the file chooser gives an empty name and changes nothing.
    if (!chosen.isEmpty()) ChooseDiscImage(chosen);
}

void DvdDialog::ChooseDiscImage(const QString& chosenFile) {
    const std::string discPath = platform::DiscPathOfChoice(chosenFile.toStdString());
    const std::optional<char> letter = platform::RegisterDiscDrive(discPath);
    // When no drive can be made from the chosen file, the dialog stays as it was.
    if (!letter) return;
    const std::string root{*letter, ':', '\\'};
    const std::string label = root + " " + QFileInfo(QString::fromStdString(discPath)).fileName().toStdString();
    // Takes the boxes first so the other picks survive; then only the drive row moves to the new
    // entry before DriveChanged recomputes the rest.
    choice_.Take(BoxPositions());
    engine::DvdPositions positions = choice_.Positions();
    positions.drive = choice_.AddDrive(root, label);
    driveNote_->clear();
    choice_.Take(positions);
    choice_.DriveChanged();
    ShowChoice();
}

void DvdDialog::AcceptChoice() {
    choice_.Take(BoxPositions());
    selection_ = choice_.Accept();
    accept();
}

void DvdDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kBackground));
    painter.setPen(Qt::black);
    const int ascent = painter.fontMetrics().ascent();
    // drawText takes a baseline point, so adding the ascent puts each label's top at its stored
    // point.
    for (const Label& label : kLabels) painter.drawText(label.at + QPoint(0, ascent), QString::fromLatin1(label.text));
}

}  // namespace ui
