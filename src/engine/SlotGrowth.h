// The automatic count of conversions at once: a run starts with one slot and
// adds one while its engines leave processors idle, up to the number of
// processors it may use.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>

namespace engine {

// How long the engines' processor use is measured before each decision.
inline constexpr std::chrono::milliseconds kSlotGrowthPeriod{3000};
// Idle processor capacity, in processors, that is worth one more engine.
inline constexpr double kIdleWorthASlot = 0.25;

// True when one more slot is to be added: Jobs are waiting, there are fewer
// slots than processors, and the engines left at least kIdleWorthASlot
// processors idle (`busyProcessors` is their processor time over wall time).
bool ShouldAddSlot(double busyProcessors, int processors, int slotCount, bool jobsWaiting);

// The processors this converter's engines kept busy between two calls of
// Measure: the processor time they used over the wall time that passed.
class EngineLoad {
public:
    EngineLoad();
    double Measure();

private:
    double Sample();   // processor seconds used since the last sample

    std::map<std::uint32_t, double> used_;   // by engine process id
    std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
