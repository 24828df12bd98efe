#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scenes.h"
#include "support/Folders.h"
#include "support/TemporaryFolder.h"

namespace Testing {

/// A headless runtime on a manual clock and a seeded random source, stepped by hand. An error that is logged and not
/// taken fails the test.
class EngineTest : public testing::Test {
public:
    static constexpr float kFrameTime = 1.0f / 60;
    /// 2025-06-01 12:00:00 UTC.
    static constexpr std::int64_t kStartTime = 1'748'779'200;

    EngineTest();
    ~EngineTest() override;

    /// Shuts the runtime down; its folders stay.
    void StopRuntime();
    /// A new runtime on the same folders, with `options` as they are now. UTC goes on from where it was.
    void RestartRuntime();

    template <class... Types>
    void Register() {
        Engine::TypeRegistry::Get().Add<Types...>();
    }

    /// Packs and checks source files, such as `{{"bell.yaml", "template: {MonoBell: }"}}`, and opens them as a bundle.
    void AddContent(const std::map<std::string, std::string>& sources);
    /// From an open bundle.
    template <class T = Engine::SceneObject>
    Engine::Ref<T> Load(const std::string& name) {
        return Engine::AssetStore::Get().Find(name).As<T>();
    }
    /// Creates one object, written as in a scene. It can refer to, and be placed `from`, what `AddContent` was given.
    Engine::Ref<Engine::SceneObject> Spawn(const std::string& yaml,
                                           const Engine::Ref<Engine::SceneObject>& parent = nullptr);

    /// Frames that are not drawn.
    void Step(int frames = 1, float deltaTime = kFrameTime);
    /// Draws the screen as it is now into build/screenshots/<name>.png.
    void Photograph(const std::string& name);
    void RunFor(float seconds);
    /// False if it is still untrue after that much simulated time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, float seconds = 30);

    /// Steps until the task ends, and gives its result or throws its failure.
    template <class T>
    T Await(const Engine::Task<T>& task, float seconds = 30) {
        if (!RunUntil([&] { return task.IsCompleted(); }, seconds)) throw std::runtime_error("The task did not end");
        return task.Result();
    }

    /// Every line so far, of any level, without colour tags.
    std::string LogText() const;
    /// The errors logged since the last call, one to a line.
    std::string TakeErrors();
    /// Drops the lines so far, errors included.
    void ForgetLog();

    TemporaryFolder folder;
    Engine::RuntimeOptions options;
    /// Runs before each frame, for instance to poll a server.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    struct LogRecord;

    void StepOnce(float deltaTime, Engine::Drawing drawing);

    std::unique_ptr<LogRecord> _log;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::int64_t _utcSeconds = kStartTime;
    std::map<std::string, Engine::Data> _templates;
};

}  // namespace Testing
