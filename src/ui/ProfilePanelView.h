// The window's side of the profile panel: the panel commands' rows shown in
// the property list, the sliders, the profile box and the file list's marks.
// The list shows copies of the shown rows; a value the user edits there is
// written back into its row here. The window forwards the property list's
// and the range slider's events and the file list's clicks here.
// User-interface thread only.
#pragma once

#include <QEvent>
#include <QMetaObject>

#include <span>
#include <string>

#include "app/ConverterSession.h"
#include "model/PanelCommands.h"
#include "ui/MainDialogControls.h"

namespace ui {

class ProfilePanelView final : public model::PanelView {
public:
    // All three must outlive the view; `host` is the window.
    ProfilePanelView(const MainDialogControls& controls, app::ConverterSession& session, model::CommandHost& host);
    ~ProfilePanelView() override;

    model::PanelCommands& Commands() { return commands_; }

    // Runs the handler of a property list or range slider message; false for
    // any other event type.
    bool HandleMessage(QEvent::Type type);
    // Shows what choosing a profile entry or loading a profile changed.
    void ShowPanelChange(const model::PanelChange& change);

    // model::PanelView
    void ShowRows(model::PanelLayout layout) override;
    void RepaintRows() override;
    void SelectProfileEntry(int index) override;
    void SetRangeSlider(double maximum, double low, double high) override;
    void SetRangeSelection(double low, double high) override;
    std::pair<double, double> RangeSelection() override;
    void SetPositionRange(double maximum) override;
    void SetPosition(double seconds) override;
    void SetPlaySpan(double start, double end) override;
    void SetPlayClipped(bool clipped) override;
    void SendEngineStop() override;
    void MarkJob(int jobRow, const std::string& reason) override;
    void MarkRows(const model::JobProblems& problems) override;

private:
    void ValueEdited(int index, const std::string& value);

    const MainDialogControls& controls_;
    app::ConverterSession& session_;
    model::ProfileRows& rows_;
    std::span<const model::ProfileRow> shown_;   // the list's rows, top to bottom (a layout table)
    model::PanelCommands& commands_;
    QMetaObject::Connection edits_;
};

}  // namespace ui
