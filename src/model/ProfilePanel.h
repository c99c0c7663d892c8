// The state behind the profile panel: the eighteen rows it shows, the copy of
// the last loaded profile file, and the layout in which the rows are shown;
// and choosing an entry of the profile box.
// Threads: user-interface thread only.
#pragma once

#include "model/CommandHost.h"
#include "model/JobList.h"
#include "model/ProfileRows.h"

namespace model {

struct ProfilePanel {
    ProfileRows rows = InitialProfileRows();
    ProfileRows customProfile{};   // empty until a profile file is loaded
    PanelLayout layout = PanelLayout::Mp4;
};

// What the window has to show after a panel command.
struct PanelChange {
    bool panelRebuilt = false;          // show the rows of panel.layout anew
    // The preview's clip range becomes 0 to the selected Job's duration (0 to
    // 0 without one); with a Job selected the range slider's selection
    // follows and the position slider goes to 0.
    bool clipRangeReset = false;
    // A profile file was loaded: the profile box's "Customized profile" entry
    // (index 4) is to be (re)added and selected.
    bool customProfileLoaded = false;
};

// The profile box's selection changed: sets the rows of the chosen entry and
// copies them into every selected Job, the first selected one last (the
// panel shows it). Choosing the entry a selected Job already has changes
// nothing in that Job.
PanelChange ApplyPreset(ProfilePanel& panel, JobList& jobs, CommandHost& host);

}  // namespace model
