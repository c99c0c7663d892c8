/*
 * Photographs each custom control in a list of named states and adds every picture to the sheet as
 * a captioned cell, section by section. A state pairs a caption with a pose, a function that
 * drives a freshly made control into that state with synthetic enter, mouse and focus events or
 * with the control's own setters. AddStates builds the control through a factory from the samples,
 * shows it in a throwaway window, applies the pose, lets queued events run and then grabs the
 * control. AddControlSections adds the sections in the order buttons, sliders, lists.
 */
#include "ControlCells.h"

#include "SampleControls.h"
#include "Sheet.h"
#include "controls/HyperLink.h"
#include "controls/PropertyListBox.h"
#include "controls/SkinMenu.h"
#include "controls/ToggleBitmapButton.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Pose = std::function<void(QWidget&)>;
using Make = std::function<std::unique_ptr<QWidget>()>;

// A caption part paired with the pose that produces it; name is kept as a raw pointer, so only
// string literals are passed.
struct State {
    const char* name;
    Pose pose;
};

// Runs pending events so that showing, activation, focus changes and the repaints they queue take
// effect before the pose or the grab reads the control.
void Settle() { QApplication::processEvents(); }

// Sends one synchronous mouse event at a widget-local point; a move reports no triggering button,
// a press or release reports the left one, and buttons is the held-down set, so a drag is a press
// followed by a move carrying Qt::LeftButton.
void Mouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The global position comes from the widget's own mapping, so handlers that read it get the
    // same point as the local one.
    QMouseEvent event(type, at, target.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

QPoint Centre(const QWidget& widget) { return widget.rect().center(); }

// The normal state: the control stays as the factory made it.
void Rest(QWidget&) {}

// An enter event first, for hover that is tracked on enter, then a button-less move at the same
// centre point, for hover that is tracked by movement.
void Hover(QWidget& widget) {
    QEnterEvent enter(Centre(widget), Centre(widget), widget.mapToGlobal(Centre(widget)));
    QApplication::sendEvent(&widget, &enter);
    Mouse(widget, QEvent::MouseMove, Centre(widget), Qt::NoButton);
}

// A press with no release, so the picture shows the control while it is held down.
void PressAt(QWidget& widget, QPoint at) { Mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton); }
void Press(QWidget& widget) { PressAt(widget, Centre(widget)); }

// The window is activated first so that the focus lands in an active window.
void Focus(QWidget& widget) {
    widget.window()->activateWindow();
    widget.setFocus(Qt::OtherFocusReason);
}

void Disable(QWidget& widget) { widget.setEnabled(false); }

// Each state on a fresh control in its own offscreen window, so no state
// leaks into the next picture.
void AddStates(Sheet& sheet, const QString& name, const Make& make, const std::vector<State>& states) {
    for (const State& state : states) {
        // A stack window, destroyed at the end of each pass, so every state starts from a new
        // window as well as a new control.
        QWidget window;
        std::unique_ptr<QWidget> control = make();
        // At the window's origin, with the window sized to match, so the whole control is visible
        // inside it.
        control->setParent(&window);
        control->move(0, 0);
        window.resize(control->size());
        // The window at (100, 100) and the cursor at (0, 0) keep the real pointer outside the
        // window.
        window.move(100, 100);
        QCursor::setPos(0, 0);  // off the control, so only the poses hover it
        window.show();
        window.activateWindow();
        Settle();
        // Activation may hand focus to the control; clearing it keeps focus drawing out of every
        // state except Focus.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        state.pose(*control);
        Settle();
        // The caption joins the control and state names, e.g. "Hover button: pressed".
        sheet.AddCell(control->grab(), QStringLiteral("%1: %2").arg(name, QLatin1String(state.name)));
        // Deleting the control first removes it from the window's children, so the window's
        // destructor never deletes it a second time.
        control.reset();
    }
}

// Adapts a pose written for a concrete control type to QWidget&; the static_cast is unchecked, so
// it is paired only with a factory that returns that type, as PlayButton does for
// ToggleBitmapButton and Link does for HyperLink.
template <typename Control>
Pose On(void (*pose)(Control&)) {
    return [pose](QWidget& widget) { pose(static_cast<Control&>(widget)); };
}

// ----------------------------------------------------------------- buttons



void Toggle(controls::ToggleBitmapButton& button) { button.SetToggle(true); }
// The toggle comes before the hover, so the hover is applied to the toggled button.
void ToggleAndHover(controls::ToggleBitmapButton& button) {
    button.SetToggle(true);
    Hover(button);
}



void Visit(controls::HyperLink& link) { link.SetVisited(true); }


// One cell per state, so this section has 4 + 4 + 5 + 2 + 3 = 18 cells.
void AddButtonSection(Sheet& sheet) {
    sheet.AddSection(QStringLiteral("Buttons, link and edit box"));
    AddStates(sheet, QStringLiteral("Hover button"), samples::AddButton,
              {{"normal", Rest}, {"hover", Hover}, {"pressed", Press}, {"focused", Focus}});
    AddStates(sheet, QStringLiteral("Toggle button"), samples::PlayButton,
              {{"normal", Rest}, {"hover", Hover},
               {"toggled", On<controls::ToggleBitmapButton>(Toggle)},
               {"toggled, hover", On<controls::ToggleBitmapButton>(ToggleAndHover)}});
    AddStates(sheet, QStringLiteral("XP button"), samples::OkButton,
              {{"normal", Rest}, {"hover", Hover}, {"pressed", Press}, {"focused", Focus}, {"disabled", Disable}});
    AddStates(sheet, QStringLiteral("Link"), samples::Link, {{"normal", Rest}, {"visited", On<controls::HyperLink>(Visit)}});
    AddStates(sheet, QStringLiteral("Keyless edit"), samples::FolderBox,
              {{"normal", Rest}, {"focused", Focus}, {"disabled", Disable}});
}

// ------------------------------------------------------ sliders and bars



void DragThumb(QWidget& slider) {
    // A press at (70, 5), then a 30-pixel move to the right with the left button held; no release
    // follows, so the slider is caught mid-drag.
    PressAt(slider, QPoint(70, 5));
    Mouse(slider, QEvent::MouseMove, QPoint(100, 5), Qt::LeftButton);
}


void DragLeftThumb(QWidget& slider) {
    // The same kind of drag as DragThumb: a press at (40, 7), then a 10-pixel move to the right
    // with the button held.
    PressAt(slider, QPoint(40, 7));
    Mouse(slider, QEvent::MouseMove, QPoint(50, 7), Qt::LeftButton);
}

void AddSliderSection(Sheet& sheet) {
    sheet.AddSection(QStringLiteral("Progress bars and sliders"));
    // The lambda captures value by copy, so the three factories build bars at 0, 40 and 100.
    for (int value : {0, 40, 100})
        AddStates(sheet, QStringLiteral("Progress %1 %").arg(value), [value] { return samples::ProgressBar(value); },
                  {{"normal", Rest}});
    AddStates(sheet, QStringLiteral("Position slider"), samples::PositionSlider,
              {{"normal", Rest}, {"dragged", DragThumb}, {"focused", Focus}});
    AddStates(sheet, QStringLiteral("Range slider"), samples::ClipSlider,
              {{"normal", Rest}, {"dragged", DragLeftThumb}, {"focused", Focus}});
}

// ------------------------------------------------------ lists and boxes


void PressColumn(QWidget& view) {
    // The view must be the QTableView that FileList builds; the press goes to the header's
    // viewport. With column widths of 25 and 130 ahead of it, x = 180 falls in the third column,
    // which spans 155 to 235.
    QWidget* header = static_cast<QTableView&>(view).horizontalHeader()->viewport();
    PressAt(*header, QPoint(180, 8));
}



void EditSecondRow(QWidget& panel) {
    QWidget* viewport = static_cast<controls::PropertyListBox&>(panel).viewport();
    const QPoint value(150, 30);
    // A full press and release, unlike the press-only poses, so the list receives a complete click
    // at (150, 30).
    PressAt(*viewport, value);
    Mouse(*viewport, QEvent::MouseButtonRelease, value, Qt::NoButton);
}


void SelectSecond(QWidget& menu) {
    auto& skinMenu = static_cast<controls::SkinMenu&>(menu);
    // In kSampleMenu, 32772 is the second entry, "Open Project...".
    skinMenu.setActiveAction(skinMenu.ActionOf(32772));
}

void AddListSection(Sheet& sheet) {
    sheet.AddSection(QStringLiteral("Header, combo box, property list, menu"));
    AddStates(sheet, QStringLiteral("Flat header"), samples::FileList, {{"normal", Rest}, {"pressed", PressColumn}});
    AddStates(sheet, QStringLiteral("Flat combo box"), samples::ProfileBox, {{"normal", Rest}, {"disabled", Disable}});
    AddStates(sheet, QStringLiteral("Property list"), samples::Panel, {{"normal", Rest}, {"editing", EditSecondRow}});
    AddStates(sheet, QStringLiteral("Skin menu"), samples::Menu, {{"normal", Rest}, {"selected", SelectSecond}});
}

}  // namespace

// The sections appear on the sheet in the order they are added here.
void AddControlSections(Sheet& sheet) {
    AddButtonSection(sheet);
    AddSliderSection(sheet);
    AddListSection(sheet);
}
