/*
 * Stops every engine of this converter. Stop is rewritten into each exchange on a short period
 * until none runs. After a deadline the engines are ended by force and polled until gone or until
 * a further bound passes.
 */
#include "engine/EngineStop.h"

#include <chrono>
#include <thread>

#include "engine/ConversionState.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr auto kStopRepeatPeriod = 10ms;
constexpr auto kStopPatience = 5s;
constexpr int kKillGraceMs = 2000;
constexpr auto kKillLanding = 1s;

}  // namespace

void StopEngineUntilGone(std::span<EngineExchange> exchanges) {
    const auto giveUp = std::chrono::steady_clock::now() + kStopPatience;
    for (;;) {
        for (EngineExchange& exchange : exchanges) exchange.SendStop();
        if (!engine::IsEngineRunning()) return;
        // The deadline is checked only after a send, so Stop is written at least once even when no
        // time is left.
        if (std::chrono::steady_clock::now() >= giveUp) break;
        std::this_thread::sleep_for(kStopRepeatPeriod);
    }
    platform::EndOwnEngines(kKillGraceMs);
    // SIGKILL cannot be refused, but it takes a moment to land.
    const auto killed = std::chrono::steady_clock::now() + kKillLanding;
    while (engine::IsEngineRunning() && std::chrono::steady_clock::now() < killed)
        std::this_thread::sleep_for(kStopRepeatPeriod);
}

}  // namespace engine
