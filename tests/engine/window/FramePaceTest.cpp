#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Engine;

/// Counts the frames of a second on the monotonic clock, then ends the client.
struct SecondOfFrames : Component {
    void OnFrame() override {
        if (++frames == 1) start = Clock::MonotonicSeconds();
        if (Clock::MonotonicSeconds() - start >= 1) Application::Get().Quit();
    }

    int frames = 0;
    double start = 0;
};

// The start-up sets 60 frames a second at every vertical sync; a screen of canvases alone, such as the splash, a
// loading view or a dialog that waits for the player, keeps that pace too. Only a drawn window shows it, so ctest runs
// this under an X server of its own.
TEST(FramePace, EveryWindowedFrameKeepsTheTargetFrameRate) {
    for (const bool hasCamera : {true, false}) {
        const Testing::TemporaryFolder folder;
        Runtime runtime({.appFolder = folder.Path("app"),
                         .dataFolder = folder.Path("data"),
                         .cacheFolder = folder.Path("cache"),
                         .width = 320,
                         .height = 240});
        Application::Get().verticalSyncCount = 1;
        Application::Get().targetFrameRate = 60;
        SceneObject::Create("Splash")->AddComponent<Canvas>();
        if (hasCamera) SceneObject::Create("Camera")->AddComponent<Camera>();
        const Ref<SecondOfFrames> counter = SceneObject::Create("Counter")->AddComponent<SecondOfFrames>();
        EXPECT_EQ(runtime.Run(), 0);
        EXPECT_LE(counter->frames, 63) << (hasCamera ? "with" : "without") << " a camera";
    }
}

}  // namespace
