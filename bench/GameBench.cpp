#include "Bench.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "support/game/GameTest.h"

namespace {

using namespace Engine;

/// The whole client and its server while the player runs to and fro in the village, with nothing drawn.
void WalkingInTheVillage(benchmark::State& state) {
    constexpr int kFramesPerWay = 90;
    Bench<Testing::GameTest> game;
    game.EnterGame();
    const Vector3 start = game.PlayerPosition();

    int frame = 0;
    for ([[maybe_unused]] auto round : state) {
        if (frame++ % kFramesPerWay == 0) {
            state.PauseTiming();
            game.ClickWorld(start + kRight * (frame / kFramesPerWay % 2 == 0 ? 12.0f : 0.0f));
            state.ResumeTiming();
        }
        game.Step();
    }
    state.SetLabel("budget 500 us");
}
BENCHMARK(WalkingInTheVillage)->Unit(benchmark::kMicrosecond)->Iterations(3000);

/// What a new player first sees, with the characters and the HUD, at 1280x720.
void DrawnVillage(benchmark::State& state) {
    Bench<Testing::GameTest> game;
    game.EnterGame();
    Graphics& graphics = Global<Graphics>();
    graphics.CaptureScreen();

    for ([[maybe_unused]] auto round : state) graphics.CaptureScreen();
    state.counters["calls"] = static_cast<double>(graphics.LastStats().drawCalls);
    state.counters["triangles"] =
        static_cast<double>(graphics.LastStats().triangles - graphics.LastStats().shadowTriangles);
}
BENCHMARK(DrawnVillage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
