// The profile panel's commands: showing the selected Job in the rows, and
// writing every edit of the rows, the typed clip times and the range slider
// back into that Job. The window forwards its events here and shows what
// these commands tell its PanelView.
// Threads: user-interface thread only.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "model/CommandHost.h"
#include "model/JobList.h"
#include "model/PanelProblems.h"
#include "model/ProfilePanel.h"

namespace model {

// The window's side of the panel.
class PanelView {
public:
    virtual ~PanelView() = default;

    // Empties the property list and adds the rows of `layout` in order.
    virtual void ShowRows(PanelLayout layout) = 0;
    // The rows' values changed in place.
    virtual void RepaintRows() = 0;
    virtual void SelectProfileEntry(int index) = 0;

    // The range slider: range 0 to `maximum` with the selection low to high.
    virtual void SetRangeSlider(double maximum, double low, double high) = 0;
    virtual void SetRangeSelection(double low, double high) = 0;
    virtual std::pair<double, double> RangeSelection() = 0;
    // The position slider: range 0 to `maximum`, and its position.
    virtual void SetPositionRange(double maximum) = 0;
    virtual void SetPosition(double position) = 0;

    // What the preview plays: the span, and whether the shown Job's clip is on.
    virtual void SetPlaySpan(double start, double end) = 0;
    virtual void SetPlayClipped(bool clipped) = 0;

    // Writes Stop for the engine once.
    virtual void SendEngineStop() = 0;

    // Marks the file list row of a Job the engine would refuse, with the
    // reason; an empty reason clears the mark.
    virtual void MarkJob(int jobRow, const std::string& reason) = 0;
    // Marks the panel's rows at fault with the reason, and clears the others.
    virtual void MarkRows(const JobProblems& problems) = 0;
};

class PanelCommands {
public:
    // `lastSelectedRow` is the file list row the panel shows, -1 for none.
    PanelCommands(ProfilePanel& panel, JobList& jobs, int& lastSelectedRow, CommandHost& host, PanelView& view,
                  JobCheck check = {});

    // Shows the rows of the start-up layout.
    void BuildRows();
    // Shows the Job of file list row `row`, the row now selected, whatever
    // selected it (a click, the keys, a run). With no valid row the panel
    // shows no Job: its profile rows stay, the clip and the sliders go back
    // to nothing. While a run is alive the rows are shown, not edited, and
    // no Stop is sent: the engine that runs converts.
    void RefreshFromJob(int row);

    // The property list's and the range slider's messages.
    void ClipTimeChanged();
    void PropertyChanged();
    void OutputFormatChanged();
    void ClipVideoChanged();
    void RangeChanged();

    // Shows the result of choosing a profile box entry or loading a profile.
    void ShowPanelChange(const PanelChange& change);

    // Marks the problems of every Job of the list in the file list.
    void CheckAllJobs();

private:
    // The Job the handlers change, null when no row is selected or the
    // panel shows another row than the selected one; in the latter case the
    // panel is refreshed from the selected Job instead.
    Job* EditedJob();
    bool FillRows(const Job& job);
    void ShowNoJob();
    void SetClip(Job& job, double start, double end, std::string_view startText, std::string_view endText);
    // Tells the list and the checks that the Job of `row` changed.
    void JobEdited(int row);

    ProfilePanel& panel_;
    JobList& jobs_;
    int& lastSelectedRow_;
    CommandHost& host_;
    PanelView& view_;
    JobCheck check_;
};

}  // namespace model
