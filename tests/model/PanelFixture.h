// The profile panel with a job list and a window stand-in, for the tests of
// the profile box and the profile files.
#pragma once

#include <gtest/gtest.h>

#include "FakeCommandHost.h"
#include "model/Presets.h"
#include "model/ProfilePanel.h"

namespace model_testing {

class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() { jobs.SetObserver(&observer); }

    // A clipped MP4 file Job made under a preset, selected in the list.
    model::Job& AddSelectedJob(int profileIndex) {
        auto job = std::make_unique<model::Job>();
        model::ApplyNewJobSettings(*job, profileIndex, panel.rows);
        job->outputPath = "/out/clip.mp4";
        job->outputFormat = "mp4";
        job->duration = 125.5;
        job->clipVideo = 1;
        job->clipStart = 10.0;
        job->clipEnd = 20.0;
        job->startTime = "00:00:10.00";
        job->endTime = "00:00:20.00";
        job->quantizerMin = "5";
        job->quantizerMax = "25";
        jobs.Append(std::move(job));
        host.selectedRow = jobs.Count() - 1;
        observer.events.clear();
        return jobs.At(host.selectedRow);
    }

    // The user picks entry `index` of the profile box.
    model::PanelChange Choose(int index) {
        host.profileSelection = index;
        return model::ApplyPreset(panel, jobs, host);
    }

    model::ProfilePanel panel;
    model::JobList jobs;
    RecordingObserver observer;
    FakeCommandHost host;
};

}  // namespace model_testing
