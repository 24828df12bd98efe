/*
 * Registers two benchmarks with Google Benchmark: an engine frame at rest, and a view of the
 * village that is drawn and read back. Both build their scene on a test fixture, share
 * `SpawnBoard` for the UI, and run some frames before the timed loop starts. The budgets are only
 * label text, so nothing here compares a result with them.
 */
#include <fmt/core.h>

#include "Bench.h"
#include "engine/entities/EntityRuntime.h"
#include "engine/entities/TransformRecords.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "pack/Folders.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

/// A canvas with that many labelled boxes in a grid.
Ref<SceneObject> SpawnBoard(Testing::EngineTest& engine, int boxes) {
    const auto board =
        engine.Spawn("{Canvas: , UiEventSystem: , GridLayout: {cell: [120, 60], spacing: 8, padding: 20}}");
    for (int i = 0; i < boxes; ++i) {
        // Doubled braces come out of `fmt::format` as single ones, and only the lone pair takes
        // the number. For `i` = 3 the text ends in `children: [Label: Item 3]}`.
        engine.Spawn(fmt::format("{{Panel: {{radius: 20, outline: 3}}, Button: , children: [Label: Item {}]}}", i),
                     board);
    }
    return board;
}

/// 2,000 scene objects, 1,000 entities and a canvas of 200 elements, with nothing happening and nothing drawn.
void FrameAtRest(benchmark::State& state) {
    Bench<Testing::EngineTest> engine;
    const auto group = engine.Spawn("{children: [MeshRenderer: , MeshRenderer: , MeshRenderer: , BoxCollider: ]}");
    // Starts at 1 because the spawned group is the first of the 400, each of 5 objects.
    for (int i = 1; i < 400; ++i) group->Instantiate();
    const auto world = Global<EntityRuntime>().CreateDefaultWorld();
    for (int i = 0; i < 1000; ++i) world->Create(Translation{}, Rotation{}, LocalToWorld{});
    SpawnBoard(engine, 100);
    // Work that only the first frames after spawning do is thereby kept out of the timed loop.
    engine.Step(2);

    for ([[maybe_unused]] auto round : state) engine.Step();
    state.SetLabel("budget 300 us");
}
BENCHMARK(FrameAtRest)->Unit(benchmark::kMicrosecond);

/// The village's scenery with shadows and some UI at 1280x720. Reading the picture back waits for the device.
void DrawnView(benchmark::State& state) {
    Bench<Testing::EngineTest> engine;
    Pack::Files art;
    Pack::ReadFolder(Testing::BuildFolder() + "/generated", art);
    // Has to come before the next line, which spawns from `village`.
    engine.AddContent({{"village.glb", art.at("art/models/village.glb")}});
    engine.Spawn("{from: village, overrides: {NightLights: {active: false}}}");
    engine.Spawn("{rotation: [50, -30, 0], SunLight: }");
    engine.Spawn("{position: [-7, 31.8, -37], rotation: [42, 0, 0], Camera: {fieldOfView: 32}}");
    SpawnBoard(engine, 20);
    engine.Step(2);
    Graphics& graphics = Global<Graphics>();
    // One capture ahead of the loop, so that what only a first drawing costs is not timed.
    graphics.CaptureScreen();

    // There is no `Step` in between, so each round draws the same scene again and no frame of game
    // logic is timed with it.
    for ([[maybe_unused]] auto round : state) graphics.CaptureScreen();
    state.counters["calls"] = static_cast<double>(graphics.LastStats().drawCalls);
    state.counters["triangles"] =
        static_cast<double>(graphics.LastStats().triangles - graphics.LastStats().shadowTriangles);
    state.SetLabel("budget 33 ms and 150 calls; " + graphics.Facts().name);
}
// Waiting for the device takes hardly any processor time, so the benchmark has to go by the wall
// clock.
BENCHMARK(DrawnView)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
