// A listener to a batch run for the tests: records every event as a line of
// text, in order, and answers questions from a queue (Cancel when it is
// empty). Progress figures are recorded only where they change a bar.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "engine/RunEvents.h"
#include "platform/Overloaded.h"

namespace runner_testing {

class RecordingRunListener {
public:
    // Called on the run's thread at each question, before it is answered.
    std::function<void()> whileAsking;

    void QueueAnswers(std::initializer_list<bool> answers) {
        std::lock_guard lock(mutex_);
        answers_.insert(answers_.end(), answers);
    }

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

    void operator()(const engine::RunEvent& event) {
        std::visit(platform::Overloaded{
                       [this](const engine::RunStarted& started) {
                           Record("start " + std::to_string(started.jobCount));
                       },
                       [this](const engine::JobStarted& started) { Record("select " + std::to_string(started.index)); },
                       [this](const engine::RunProgress& progress) {
                           if (progress.runPercent) Record("run bar " + std::to_string(*progress.runPercent));
                           if (progress.jobPercent) Record("job bar " + std::to_string(*progress.jobPercent));
                       },
                       [](const engine::JobProgress&) {},
                       [this](const engine::OverwriteQuestion& asked) { Answer(asked); },
                       [this](const engine::JobSkipped& skipped) {
                           Record("skip " + std::to_string(skipped.index) + " " + skipped.reason);
                       },
                       [this](const engine::JobEnded& ended) { Record("end " + std::to_string(ended.index)); },
                       [this](const engine::RunEnded& ended) { Record("message " + ended.message); },
                   },
                   event);
    }

private:
    void Answer(const engine::OverwriteQuestion& asked) {
        Record("ask " + asked.caption + ": " + asked.question);
        if (whileAsking) whileAsking();
        std::unique_lock lock(mutex_);
        if (answers_.empty()) return;   // dropped unanswered: Cancel
        const bool answer = answers_.front();
        answers_.pop_front();
        lock.unlock();
        asked.Answer(answer);
    }

    void Record(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::deque<bool> answers_;
};

}  // namespace runner_testing
