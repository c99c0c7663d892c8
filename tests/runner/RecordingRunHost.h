// A run host for the tests: records every call as a line of text, in order,
// and answers questions from a queue (Cancel when it is empty). Safe to call
// from the conversion thread and the test's thread at once.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/RunHost.h"

namespace runner_testing {

class RecordingRunHost : public engine::RunHost {
public:
    // Called on the conversion thread at each question, before it is answered.
    std::function<void()> whileAsking;
    // Called when Convert stops the preview.
    std::function<void()> whenStoppingPreview;

    void QueueAnswers(std::initializer_list<bool> answers) {
        std::lock_guard lock(mutex_);
        answers_.insert(answers_.end(), answers);
    }
    void WantShutdown(bool wanted) { shutdownWanted_ = wanted; }

    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // The calls that start with `prefix`, without it.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> matching;
        for (const auto& call : Calls()) {
            if (call.starts_with(prefix)) matching.push_back(call.substr(prefix.size()));
        }
        return matching;
    }

    void SelectRow(int index) override { Record("select " + std::to_string(index)); }
    bool AskOkCancel(const std::string& question, const std::string& caption) override {
        Record("ask " + caption + ": " + question);
        if (whileAsking) whileAsking();
        std::lock_guard lock(mutex_);
        if (answers_.empty()) return false;
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void ShowMessage(const std::string& text) override { Record("message " + text); }
    void StartProgressTimer() override { Record("timer start"); }
    void StopProgressTimer() override { Record("timer stop"); }
    bool ShutdownWanted() override { return shutdownWanted_; }
    void SetJobProgress(int percent) override { Record("job bar " + std::to_string(percent)); }
    void SetRunProgress(int percent) override { Record("run bar " + std::to_string(percent)); }
    void StopPreview() override {
        Record("stop preview");
        if (whenStoppingPreview) whenStoppingPreview();
    }

private:
    void Record(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::deque<bool> answers_;
    bool shutdownWanted_ = false;
};

}  // namespace runner_testing
