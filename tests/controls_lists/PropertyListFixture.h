// A property list in a parent window that records the messages the list
// posts to it, with the rows of the settings panel it is made for.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <deque>
#include <string>
#include <vector>

#include "controls/PropertyListBox.h"
#include "controls/PropertyMessages.h"
#include "model/PropertyItem.h"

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

    const model::PropertyItem* watched = nullptr;
    std::vector<Received> received;
};

class PropertyListFixture : public ::testing::Test {
protected:
    static constexpr int kListWidth = 300;

    PropertyListFixture() {
        parent.resize(kListWidth + 20, 320);
        list.setGeometry(0, 0, kListWidth, 300);
    }

    // Adds the rows, shows the window and draws it once.
    void Show(std::deque<model::PropertyItem> items) {
        rows = std::move(items);
        for (model::PropertyItem& row : rows) list.AddItem(&row);
        parent.show();
        QApplication::setActiveWindow(&parent);
        QApplication::processEvents();
        list.grab();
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

    MessageRecorder parent;
    controls::PropertyListBox list{&parent};
    std::deque<model::PropertyItem> rows;  // a deque keeps the records where the list points
};

}  // namespace testing_support
