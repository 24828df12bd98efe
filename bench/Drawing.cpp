/*
 * Takes the timings of a drawn village frame and of an undrawn engine frame, and returns them as
 * figures with their limits. Each measurement builds its whole scene first and then hands one
 * frame's work to `MedianMillisecondsOf`, so setting up stays out of the samples.
 */
#include <fmt/core.h>

#include "bench/Figures.h"
#include "engine/entities/EntityRuntime.h"
#include "engine/entities/TransformRecords.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "support/game/GameTest.h"

namespace Bench {

using namespace Engine;

Figures MeasureFrame() {
    Stage<Testing::GameTest> game;
    game.EnterGame();
    Graphics& graphics = Global<Graphics>();
    // Reading the picture back waits for the device, as showing it would.
    const double milliseconds = MedianMillisecondsOf(100, [&] {
        game.Step();
        graphics.CaptureScreen();
    });
    // Read after the rounds, so the counts belong to the last captured frame, while the time
    // beside them is a median over 100.
    const DrawStats& stats = graphics.LastStats();
    return {{"frame_ms", milliseconds, 33, "a drawn village frame at 1280x720 on " + graphics.Facts().name},
            {"draw_calls", static_cast<double>(stats.drawCalls), 150, "of that frame, with shadows and UI"},
            {"triangles",
             static_cast<double>(stats.triangles - stats.shadowTriangles),
             {},
             "of that frame, without shadows"}};
}

Figures MeasureEngine() {
    Stage<Testing::EngineTest> engine;
    // One parent with four children makes 5 objects. The loop adds 399 copies to the first, and
    // 400 * 5 gives the 2,000 objects named below.
    const auto five = engine.Spawn("children: [MeshRenderer: , MeshRenderer: , MeshRenderer: , BoxCollider: ]");
    for (int i = 1; i < 400; ++i) five->Instantiate();
    const auto world = Global<EntityRuntime>().CreateDefaultWorld();
    for (int i = 0; i < 1000; ++i) world->Create(Translation{}, Rotation{}, LocalToWorld{});
    const auto board = engine.Spawn("{Canvas: , UiEventSystem: , GridLayout: {cell: [120, 60], spacing: 8}}");
    // Each round adds a panel and its label, so 100 rounds give the 200 UI elements.
    for (int i = 0; i < 100; ++i)
        engine.Spawn(fmt::format("{{Panel: , Button: , children: [Label: Item {}]}}", i), board);

    return {{"rest_ms", MedianMillisecondsOf(1000, [&] { engine.Step(); }), 0.3,
             "an undrawn frame with 2,000 objects, 1,000 entities and 200 UI elements at rest"}};
}

}  // namespace Bench
