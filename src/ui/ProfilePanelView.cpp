/*
 * Connects the profile panel commands to the window's widgets: it turns rows of the session's
 * profile into property-list entries, remembers which rows the list shows in which order, and
 * routes list and slider messages to the commands through a table of member pointers. shown_ maps
 * each list index to a row in rows_, so ValueEdited, RepaintRows and MarkRows rely on the list
 * still holding the rows that ShowRows last put into it.
 */
#include "ui/ProfilePanelView.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cstdint>

#include "controls/BitmapSlider.h"
#include "controls/FlatComboBox.h"
#include "controls/PropertyListBox.h"
#include "controls/PropertyMessages.h"
#include "controls/RangeSlider.h"
#include "model/ModelTexts.h"
#include "model/Presets.h"

namespace ui {
namespace {

// How the list edits a row of each kind; a kind not named here gets the
// "..." button alone.
struct KindEditor {
    std::int32_t kind;
    controls::PropertyEditor editor;
};

constexpr KindEditor kKindEditors[] = {
    {model::kComboProperty, controls::PropertyEditor::Combo},
    {model::kEditProperty, controls::PropertyEditor::Edit},
    {model::kColourProperty, controls::PropertyEditor::Colour},
    {model::kFontProperty, controls::PropertyEditor::Font},
    {model::kFileProperty, controls::PropertyEditor::File},
};

// Picks the editor for the row's kind and falls back to Other; a kFontProperty row, for example,
// gets the Font editor, and any nonzero listOnly becomes true.
controls::PropertyRow ListRow(const model::PropertyItem& item) {
    const auto found = std::ranges::find(kKindEditors, item.kind, &KindEditor::kind);
    const controls::PropertyEditor editor =
        found == std::end(kKindEditors) ? controls::PropertyEditor::Other : found->editor;
    return {item.name, item.value, editor, item.choices, item.listOnly != 0};
}

using Handler = void (model::PanelCommands::*)();

struct MessageHandler {
    int message;
    Handler handler;
};

constexpr MessageHandler kMessageHandlers[] = {
    {controls::MSG_CLIP_TIME_CHANGED, &model::PanelCommands::ClipTimeChanged},
    {controls::MSG_PROPERTY_CHANGED, &model::PanelCommands::PropertyChanged},
    {controls::MSG_OUTPUT_FORMAT_CHANGED, &model::PanelCommands::OutputFormatChanged},
    {controls::MSG_CLIP_VIDEO_CHANGED, &model::PanelCommands::ClipVideoChanged},
    {controls::MSG_RANGE_CHANGED, &model::PanelCommands::RangeChanged},
};

}  // namespace

ProfilePanelView::ProfilePanelView(const MainDialogControls& controls, app::ConverterSession& session,
                                   model::CommandHost& host)
    : controls_(controls),
      session_(session),
      rows_(session.Panel().rows),
      commands_(session.AttachPanel(host, *this)) {
    // The lambda captures this, so the destructor must break the connection before the view goes
    // away.
    edits_ = QObject::connect(controls_.profilePanel, &controls::PropertyListBox::ValueEdited,
                              [this](int index, const std::string& value) { ValueEdited(index, value); });
}

// The list outlives the view, as the window's child.
ProfilePanelView::~ProfilePanelView() { QObject::disconnect(edits_); }

void ProfilePanelView::ValueEdited(int index, const std::string& value) {
    // Out-of-range indexes are ignored; a valid one is translated through shown_, so an edit in
    // list entry 2 writes into the row the layout puts third.
    if (index >= 0 && index < static_cast<int>(shown_.size())) rows_[shown_[index]].value = value;
}

bool ProfilePanelView::HandleMessage(QEvent::Type type) {
    // The event type is compared as an int with the message numbers; MSG_RANGE_CHANGED, for
    // example, runs commands_.RangeChanged().
    const auto found = std::ranges::find(kMessageHandlers, static_cast<int>(type), &MessageHandler::message);
    if (found == std::end(kMessageHandlers)) return false;
    (commands_.*found->handler)();
    return true;
}

void ProfilePanelView::ShowPanelChange(const model::PanelChange& change) {
    if (change.customProfileLoaded) {
        // The blocker keeps the removals and the new selection from emitting the box's change
        // signals while it is rebuilt.
        const QSignalBlocker quiet(controls_.profileBox);
        // Everything from the custom entry's position onward is removed and one custom entry is
        // added back, so repeated loads never leave more than one.
        while (controls_.profileBox->count() > model::kCustomProfileIndex)
            controls_.profileBox->removeItem(model::kCustomProfileIndex);
        controls_.profileBox->addItem(QString::fromLatin1(model::texts::kProfileBoxEntries[model::kCustomProfileIndex]));
        controls_.profileBox->setCurrentIndex(model::kCustomProfileIndex);
    }
    commands_.ShowPanelChange(change);
    // A loaded profile whose format has no layout of its own changes the
    // shown rows in place, without a new layout.
    RepaintRows();
}

void ProfilePanelView::ShowRows(model::PanelLayout layout) {
    controls::PropertyListBox& list = *controls_.profilePanel;
    list.clear();
    // shown_ is replaced before the entries are added, so later edits and repaints map list
    // indexes through the new layout.
    shown_ = model::LayoutRows(layout);
    for (const model::ProfileRow row : shown_) list.AddItem(ListRow(rows_[row]));
}

void ProfilePanelView::RepaintRows() {
    controls::PropertyListBox& list = *controls_.profilePanel;
    // Updates the entries in place, keeping the list's count and order; this expects ShowRows to
    // have filled the list from the same shown_.
    for (int index = 0; index < static_cast<int>(shown_.size()); ++index)
        list.SetItem(index, ListRow(rows_[shown_[index]]));
}

void ProfilePanelView::SelectProfileEntry(int index) {
    const QSignalBlocker quiet(controls_.profileBox);
    // An index at or past the box's count leaves the selection unchanged.
    if (index < controls_.profileBox->count()) controls_.profileBox->setCurrentIndex(index);
}

void ProfilePanelView::SetRangeSlider(double maximum, double low, double high) {
    controls_.rangeSlider->SetMinMax(0.0, maximum);
    controls_.rangeSlider->SetSelection(low, high);
}

void ProfilePanelView::SetRangeSelection(double low, double high) { controls_.rangeSlider->SetSelection(low, high); }

std::pair<double, double> ProfilePanelView::RangeSelection() { return controls_.rangeSlider->GetSelection(); }

void ProfilePanelView::SetPositionRange(double maximum) { controls_.positionSlider->SetRange(0.0, maximum, true); }

void ProfilePanelView::SetPosition(double seconds) { ShowPosition(controls_, seconds); }

void ProfilePanelView::SetPlaySpan(double start, double end) { session_.SetPlaySpan(start, end); }

void ProfilePanelView::SetPlayClipped(bool clipped) { session_.SetPlayClipped(clipped); }

void ProfilePanelView::SendEngineStop() { session_.SendEngineStop(); }

void ProfilePanelView::MarkJob(int jobRow, const std::string& reason) {
    controls_.fileListModel->SetRowProblem(jobRow, reason);
}

void ProfilePanelView::MarkRows(const model::JobProblems& problems) {
    controls::PropertyListBox& list = *controls_.profilePanel;
    // Every shown row is either marked with the reason or cleared, so a mark from an earlier
    // problem disappears once its row is no longer named.
    for (int index = 0; index < static_cast<int>(shown_.size()); ++index) {
        if (std::ranges::find(problems.rows, shown_[index]) != problems.rows.end())
            list.SetRowProblem(index, QString::fromStdString(problems.reason));
        else
            list.ClearRowProblem(index);
    }
}

}  // namespace ui
