#include <benchmark/benchmark.h>

#include "engine/ball_tray.h"

namespace engine {
namespace {

// The 900 steps in which a tray fills.
void PhysicsWholePayout(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        BallTray payout;
        payout.fill();
        state.counters["balls_kept"] = static_cast<double>(payout.ballsAbove(-20));
    }
}
BENCHMARK(PhysicsWholePayout)->Unit(benchmark::kMillisecond);

// The second after the last ball, while the whole pile still moves.
void PhysicsStepWithFullTray(benchmark::State& state) {
    BallTray payout;
    payout.fill();
    for ([[maybe_unused]] auto _ : state) payout.advance(1);
}
BENCHMARK(PhysicsStepWithFullTray)->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
