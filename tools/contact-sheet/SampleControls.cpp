/*
 * Factories that each build one custom control, fill it with sample content and fix its size,
 * returning ownership as a unique_ptr<QWidget>. The sheet and the window mock call them afresh for
 * every picture, so no state carries over between calls. Numbers given to constructors and bitmap
 * setters are passed through as they stand.
 */
#include "SampleControls.h"

#include "controls/BitmapSlider.h"
#include "controls/FlatComboBox.h"
#include "controls/FlatHeader.h"
#include "controls/GradientProgressBar.h"
#include "controls/HoverBitmapButton.h"
#include "controls/HyperLink.h"
#include "controls/KeylessEdit.h"
#include "controls/PropertyListBox.h"
#include "controls/RangeSlider.h"
#include "controls/SkinMenu.h"
#include "controls/ToggleBitmapButton.h"
#include "controls/XPButton.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <array>

namespace samples {
namespace {

// Eight entries, two of them value-initialized {} items; the last item has 0 as its third field.
constexpr std::array<controls::SkinMenuItem, 8> kSampleMenu{{
    {32771, "New project", 246}, {32772, "Open Project...", 247}, {32773, "Save Project...", 248}, {},
    {32774, "Add File...", 249}, {32775, "Delete Selected File", 250}, {}, {32777, "Exit", 0}}};

}  // namespace

std::unique_ptr<QWidget> AddButton() {
    auto button = std::make_unique<controls::HoverBitmapButton>(1007);
    button->SetBitmaps({138, 149, 137});
    button->resize(62, 64);
    return button;
}

std::unique_ptr<QWidget> PlayButton() {
    auto button = std::make_unique<controls::ToggleBitmapButton>(1018);
    button->SetBitmaps({181, 0, 180}, {228, 0, 229});
    button->resize(33, 29);
    return button;
}

std::unique_ptr<QWidget> OkButton() {
    auto button = std::make_unique<controls::XPButton>(1);
    button->setText(QStringLiteral("OK"));
    button->resize(75, 24);
    return button;
}

std::unique_ptr<QWidget> Link() {
    auto link = std::make_unique<controls::HyperLink>(QStringLiteral("www.orvelle.example"),
                                                      QStringLiteral("https://www.orvelle.example/"));
    // Sized to its text rather than given a fixed size like the others.
    link->adjustSize();
    return link;
}

std::unique_ptr<QWidget> FolderBox() {
    auto edit = std::make_unique<controls::KeylessEdit>();
    edit->setText(QStringLiteral("/home/user/Videos"));
    edit->resize(330, 16);
    return edit;
}

std::unique_ptr<QWidget> PositionSlider() {
    auto slider = std::make_unique<controls::BitmapSlider>(1022);
    // No explicit size is set here, unlike most factories; the window mock resizes every control
    // to its place in any case.
    slider->SetBitmapChannel(131, 132);
    slider->SetBitmapThumb(133, 130, true);
    slider->SetDrawFocusRect(false);
    slider->SetRange(0, 100);
    slider->SetMargin(1, 1, 0, 0);
    // Position 40 within the range 0..100.
    slider->SetPos(40);
    return slider;
}

std::unique_ptr<QWidget> ClipSlider() {
    auto slider = std::make_unique<controls::RangeSlider>();
    slider->resize(185, 15);
    slider->SetMinMax(0, 100);
    // A selection from 20 to 70 within 0..100.
    slider->SetSelection(20, 70);
    return slider;
}

std::unique_ptr<QWidget> FileList() {
    auto view = std::make_unique<QTableView>();
    // The model is parented to the view, so the two are deleted together; it has 3 rows and 6
    // columns.
    auto* model = new QStandardItemModel(3, 6, view.get());
    constexpr std::array<std::pair<const char*, int>, 6> kColumns{{
        {"ID", 25}, {"Source", 130}, {"Begin Time", 80}, {"End Time", 80}, {"Output", 130}, {"Format", 60}}};
    // The flat header is installed before setModel, so the view gives it the model when the model
    // is set.
    view->setHorizontalHeader(new controls::FlatHeader(Qt::Horizontal, view.get()));
    view->setModel(model);
    view->verticalHeader()->hide();
    for (int column = 0; column < 6; ++column) {
        // Each column's name and width come from kColumns at the same index.
        model->setHeaderData(column, Qt::Horizontal, QLatin1String(kColumns[column].first));
        view->setColumnWidth(column, kColumns[column].second);
    }
    for (int row = 0; row < 3; ++row) {
        // For row 0 this yields "1", clip1.avi, end time 00:02:10.40 and clip1.mp4: the end time
        // uses the 0-based row, the other fields use row + 1.
        const std::array<QString, 6> texts{QString::number(row + 1), QStringLiteral("/home/user/clip%1.avi").arg(row + 1),
                                           QStringLiteral("00:00:00.00"), QStringLiteral("00:02:1%1.40").arg(row),
                                           QStringLiteral("/home/user/Videos/clip%1.mp4").arg(row + 1), QStringLiteral("mp4")};
        for (int column = 0; column < 6; ++column) model->setItem(row, column, new QStandardItem(texts[column]));
        view->setRowHeight(row, 20);
    }
    view->resize(492, 100);
    return view;
}

std::unique_ptr<QWidget> ProfileBox() {
    auto combo = std::make_unique<controls::FlatComboBox>();
    combo->addItems({QStringLiteral("iPod MP4 (MPEG-4, 320x240)"), QStringLiteral("MP3 audio")});
    combo->resize(340, 13);
    return combo;
}

std::unique_ptr<QWidget> Panel() {
    using enum controls::PropertyEditor;
    // Combo rows list their choices separated by '|', Edit rows pass an empty string, and only the
    // first row has true in its last field.
    const controls::PropertyRow rows[] = {
        {"Output format", "mp4", Combo, "mp4|mp3|", true},
        {"Video size", "320x240", Combo, "320x240|640x480|", false},
        {"Frame rate", "29.97", Combo, "23.976|25|29.97|", false},
        {"Video bitrate", "768", Edit, "", false},
        {"Start time", "00:00:00.00", Edit, "", false},
        {"Audio bitrate", "128", Combo, "96|128|160|", false},
    };
    auto panel = std::make_unique<controls::PropertyListBox>();
    // Rows are added in array order, top to bottom.
    for (const controls::PropertyRow& row : rows) panel->AddItem(row);
    panel->resize(190, 140);
    return panel;
}

std::unique_ptr<QWidget> Menu() {
    auto menu = std::make_unique<controls::SkinMenu>();
    menu->LoadMenu(kSampleMenu);
    // Sized to its own hint after loading, so the size fits the loaded items.
    menu->resize(menu->sizeHint());
    return menu;
}


std::unique_ptr<QWidget> ProgressBar(int value) {
    auto bar = std::make_unique<controls::GradientProgressBar>();
    // A 0..100 range, so value reads as a percentage.
    bar->setRange(0, 100);
    bar->setValue(value);
    bar->resize(339, 6);
    return bar;
}

}  // namespace samples
