// A property list in a parent window that records the messages the list
// posts to it, with the rows of the settings panel it is made for. The
// fixture keeps the caller's copy of the rows and writes every edit the list
// reports into it, as the window does with its own records.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "controls/PropertyListBox.h"
#include "controls/PropertyMessages.h"
#include "controls/PropertyRow.h"

namespace testing_support {

// Records every property-list message it receives, with the value the row
// `watched` held when the message arrived.
class MessageRecorder : public QWidget {
public:
    struct Received {
        int message;
        std::string watchedValue;
        bool operator==(const Received&) const = default;
    };

    bool event(QEvent* event) override {
        const int type = event->type();
        for (int message : {controls::MSG_CLIP_TIME_CHANGED, controls::MSG_PROPERTY_CHANGED,
                            controls::MSG_OUTPUT_FORMAT_CHANGED, controls::MSG_CLIP_VIDEO_CHANGED}) {
            if (type == message) {
                received.push_back({type, watched ? watched->value : std::string()});
                return true;
            }
        }
        return QWidget::event(event);
    }

    // The messages delivered so far, in order.
    std::vector<int> Messages() {
        QCoreApplication::sendPostedEvents(this);
        std::vector<int> messages;
        for (const Received& r : received) messages.push_back(r.message);
        return messages;
    }

    const controls::PropertyRow* watched = nullptr;
    std::vector<Received> received;
};

class PropertyListFixture : public ::testing::Test {
protected:
    static constexpr int kListWidth = 300;

    PropertyListFixture() {
        parent.resize(kListWidth + 20, 320);
        list.setGeometry(0, 0, kListWidth, 300);
        QObject::connect(&list, &controls::PropertyListBox::ValueEdited, [this](int row, const std::string& value) {
            edits.emplace_back(row, value);
            if (row >= 0 && row < static_cast<int>(rows.size())) rows[static_cast<std::size_t>(row)].value = value;
        });
    }

    // Adds the rows, shows the window and draws it once.
    void Show(std::vector<controls::PropertyRow> items) {
        rows = std::move(items);
        for (const controls::PropertyRow& row : rows) list.AddItem(row);
        parent.show();
        QApplication::setActiveWindow(&parent);
        QApplication::processEvents();
        list.grab();
    }

    // Changes the value of `row` in the caller's copy and in the list.
    void SetValue(int row, const std::string& value) {
        rows[static_cast<std::size_t>(row)].value = value;
        list.SetItem(row, rows[static_cast<std::size_t>(row)]);
    }

    QPoint ValuePoint(int row) const { return QPoint(list.SplitterPosition() + 40, row * 20 + 10); }

    void ClickValue(int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, ValuePoint(row));
    }

    controls::FlatComboBox* Combo() { return list.findChild<controls::FlatComboBox*>("712"); }
    QLineEdit* EditBox() { return list.findChild<QLineEdit*>("713"); }
    QWidget* BrowseButton() { return list.findChild<QWidget*>("714"); }

    std::vector<std::string> ComboEntries() {
        std::vector<std::string> entries;
        for (int i = 0; i < Combo()->count(); ++i) entries.push_back(Combo()->itemText(i).toStdString());
        return entries;
    }

    // Declared before the list, which reports into them until it is gone.
    std::vector<controls::PropertyRow> rows;  // the caller's copy, sized once by Show
    using Edits = std::vector<std::pair<int, std::string>>;
    Edits edits;  // every ValueEdited, in order
    MessageRecorder parent;
    controls::PropertyListBox list{&parent};
};

}  // namespace testing_support
