/*
 * Fills the contact sheet's bitmap sections: image buttons with their hover and pressed states,
 * the fixed run of menu images, then every numbered SVG resource not yet drawn. One set of shown
 * numbers threads through all steps, so the last section lists only leftovers.
 */
#include "BitmapCells.h"

#include "Sheet.h"
#include "WindowLayout.h"
#include "controls/SkinBitmaps.h"

#include <QDir>
#include <set>

namespace {

constexpr int kFirstMenuImage = 245;
constexpr int kLastMenuImage = 263;

std::set<int> AllBitmapNumbers() {
    std::set<int> numbers;
    // A name like 12.svg gives 12; names whose text before the first dot is not a number are
    // skipped.
    for (const QString& name : QDir(QStringLiteral(":/bitmaps")).entryList({QStringLiteral("*.svg")})) {
        bool ok = false;
        const int number = name.section(QLatin1Char('.'), 0, 0).toInt(&ok);
        if (ok) numbers.insert(number);
    }
    return numbers;
}

void AddBitmap(Sheet& sheet, int number, std::set<int>& shown, const QString& note = {}) {
    shown.insert(number);
    const QString caption = note.isEmpty() ? QString::number(number) : QStringLiteral("%1 %2").arg(number).arg(note);
    sheet.AddCell(controls::SkinBitmap(number, sheet.DevicePixelRatio()), caption);
}

void AddButtonImages(Sheet& sheet, const CaptionedButton& captioned, std::set<int>& shown) {
    const ui::main_dialog::ImageButton& button = captioned.button;
    AddBitmap(sheet, button.normal, shown, captioned.caption);
    // A zero hover or pressed number means the button has no such image.
    if (button.hover) AddBitmap(sheet, button.hover, shown, QStringLiteral("hover"));
    if (button.pressed) AddBitmap(sheet, button.pressed, shown, QStringLiteral("pressed"));
}

}  // namespace

void AddBitmapSections(Sheet& sheet) {
    std::set<int> shown{ui::main_dialog::kBackgroundBitmap};  // the window mock shows the background

    sheet.AddSection(QStringLiteral("Image buttons: normal, hover, pressed"));
    for (const CaptionedButton& button : ImageButtons()) AddButtonImages(sheet, button, shown);
    AddButtonImages(sheet, PauseButton(), shown);

    sheet.AddSection(QStringLiteral("Menu images (16 x 15)"));
    // The range is inclusive, 19 images; this loop does not consult shown, so a menu image that a
    // button also uses appears twice.
    for (int number = kFirstMenuImage; number <= kLastMenuImage; ++number) AddBitmap(sheet, number, shown);

    sheet.AddSection(QStringLiteral("Other bitmaps"));
    for (int number : AllBitmapNumbers())
        if (!shown.contains(number)) AddBitmap(sheet, number, shown);
}
