#include "engine/SlotGrowth.h"

#include <algorithm>

#include "platform/Process.h"
#include "platform/ProcessorUse.h"

namespace engine {

bool ShouldAddSlot(double busyProcessors, int processors, int slotCount, bool jobsWaiting) {
    return jobsWaiting && slotCount < processors && processors - busyProcessors >= kIdleWorthASlot;
}

EngineLoad::EngineLoad() : last_(std::chrono::steady_clock::now()) { Sample(); }

double EngineLoad::Sample() {
    std::map<std::uint32_t, double> now;
    double used = 0.0;
    for (const std::uint32_t pid : platform::OwnEngineProcessIds()) {
        const double seconds = platform::ProcessorSecondsOf(pid);
        now[pid] = seconds;
        const auto before = used_.find(pid);
        used += before == used_.end() ? seconds : std::max(0.0, seconds - before->second);
    }
    // An engine that ended between two samples takes its last share with
    // it: the figure errs towards idle, which a new slot then fills.
    used_ = std::move(now);
    return used;
}

double EngineLoad::Measure() {
    const double used = Sample();
    const auto now = std::chrono::steady_clock::now();
    const double wall = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return wall > 0.0 ? used / wall : 0.0;
}

}  // namespace engine
