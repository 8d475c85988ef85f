#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/format.h"
#include "engine/drawing_stage.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace engine {
namespace {

constexpr Size kWindow{640, 1136};
constexpr int kBalls = 300;
constexpr int kBallColors = 7;

// Times finished frames, each after `change`, and reports what the last one drew.
void drawFrames(
    benchmark::State& state, const Callback& change = [] {}) {
    renderer().drawOffscreen(DrawingStage::paintScene);  // loads the pictures
    for ([[maybe_unused]] auto _ : state) {
        change();
        renderer().drawOffscreen(DrawingStage::paintScene);
    }
    state.counters["draw_calls"] = renderer().lastFrame().drawCalls;
    state.counters["screens"] = renderer().lastFrame().screensDrawn;
}

void DrawBalls(benchmark::State& state, int pictures, float bottom, int opacity) {
    DrawingStage stage(kWindow);
    for (int i = 0; i < pictures; ++i) {
        stage.writePicture(format("%d.png", i), 130, 130, [](int x, int y) {
            return std::hypot(x - 65, y - 65) < 45 ? Pixel{200, 200, 200, kOpaque} : Pixel{};
        });
    }
    for (int i = 0; i < kBalls; ++i) {
        const Vec2 place{20 + i * 37 % 600, bottom + static_cast<float>(i)};
        stage.layer->add<Sprite>({.at = place, .scale = 0.25f, .rotation = place.x, .opacity = opacity},
                                 format("%d.png", i % pictures));
    }
    drawFrames(state);
}

// As much area as the title may draw.
void DrawTenScreens(benchmark::State& state) {
    DrawingStage stage(kWindow);
    stage.writePicture("veil.png", 640, 1136, Pixel{20, 40, 60, 100});
    for (int i = 0; i < 10; ++i) stage.layer->add<Sprite>({.at = kWindow.center()}, "veil.png");
    drawFrames(state);
}

// A counter that changes in every frame.
void DrawChangingLabel(benchmark::State& state) {
    DrawingStage stage(kWindow);
    auto& label = stage.layer->add<Label>({.at = kWindow.center(), .scale = 0.5f}, "0", systemFont("Sans", 80));
    drawFrames(state, [&label, count = 0]() mutable { label.setText(format("%d", ++count)); });
}

// Software OpenGL draws on threads of its own, so only the time on the wall counts.
void byWallClock(benchmark::internal::Benchmark* benchmark) { benchmark->UseRealTime()->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(DrawBalls, one_picture, 1, 20, kOpaque)->Apply(byWallClock);
BENCHMARK_CAPTURE(DrawBalls, seven_pictures, kBallColors, 20, kOpaque)->Apply(byWallClock);
BENCHMARK_CAPTURE(DrawBalls, transparent, 1, 20, kTransparent)->Apply(byWallClock);
BENCHMARK_CAPTURE(DrawBalls, off_screen, 1, -400, kOpaque)->Apply(byWallClock);
BENCHMARK(DrawTenScreens)->Apply(byWallClock);
BENCHMARK(DrawChangingLabel)->Apply(byWallClock);

}  // namespace
}  // namespace engine
