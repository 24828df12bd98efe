/*
 * Owns the life cycle of the runtime and the frame loop behind the waiting helpers. Stopping saves
 * the time and drops templates and globals, so content has to be added again after a restart.
 * Stepping goes through StepOnce, which puts the test's hooks around each frame. A listener
 * gathers log lines under a lock until the test takes or forgets them.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <mutex>

#include "engine/assets/AssetReader.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "pack/Library.h"
#include "pack/TreeExpander.h"
#include "pack/Yaml.h"

#if __has_feature(address_sanitizer)
// The graphics driver keeps some memory in statics. It stays loaded, or that memory would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace Testing {

using namespace Engine;

// The listener captures this, so the record must keep its address, which the unique_ptr ensures.
// The listener comes last, so the lock and the texts exist before it and outlive it.
struct EngineTest::LogRecord {
    std::mutex lock;
    std::string all;
    std::string errors;
    LogListener listener{[this](LogLevel level, std::string_view message) {
        const std::scoped_lock guard(lock);
        const std::string line = ForTerminal(message, false) + "\n";
        all += line;
        if (level >= LogLevel::Error) errors += line;
    }};
};

EngineTest::EngineTest() : _log(std::make_unique<LogRecord>()) {
    // The variable only has to exist; its value does not matter.
    SetPrintedLogLevel(std::getenv("PELORA_TEST_LOG") ? LogLevel::Debug : LogLevel::Error);
    options = {.appFolder = folder.Path("app"),
               .dataFolder = folder.Path("data"),
               .cacheFolder = folder.Path("cache"),
               .headless = true};
    RestartRuntime();
}

EngineTest::~EngineTest() {
    // Stopping first lets errors from the shutdown count as well.
    StopRuntime();
    EXPECT_EQ(TakeErrors(), "") << "These errors were logged and not taken.";
}

void EngineTest::StopRuntime() {
    // Without a runtime the saved time stays, so the first start uses kStartTime. Fractions of a
    // second are dropped.
    if (_runtime) _utcSeconds = Clock::UtcMicroseconds() / 1'000'000;
    _runtime.reset();
    _templates.clear();
    DestroyGlobals();  // also those that a test made without a runtime
}

void EngineTest::RestartRuntime() {
    StopRuntime();
    // Clock and seed are set before the runtime is built, so its construction already sees them.
    // Each restart repeats the same random sequence.
    Clock::UseManual(_utcSeconds);
    Random::Seed(1);
    _runtime = std::make_unique<Runtime>(options);
}

void EngineTest::AddContent(const std::map<std::string, std::string>& sources) {
    PackedBundle bundle = Pack::Library(sources, Pack::AllAssetKinds()).AsOneBundle();
    for (const PackedAsset& asset : bundle.assets) {
        // Spawn needs the template's data later, to expand a tree that is placed from it.
        if (asset.kind == AssetKind::Template) _templates[asset.name] = asset.data;
    }
    AssetStore::Get().Open(EncodeBundle(bundle));
}

Ref<SceneObject> EngineTest::Spawn(const std::string& yaml, const Ref<SceneObject>& parent) {
    std::vector<Data> guidPaths;
    const Data source = Pack::ParseYaml("inline", yaml, guidPaths);
    const Data packed = Pack::ExpandTrees({&source, 1}, [this](const Data& path) -> const Data& {
        // The check comes before the lookup because operator[] would add an empty template for an
        // unknown name.
        if (!_templates.contains(path.AsText())) path.Fail("no template is named '" + path.AsText() + "'");
        return _templates[path.AsText()];
    });
    return AssetReader(AssetStore::Get()).ReadTrees(packed.Items()).front()->Instantiate(parent);
}

void EngineTest::StepOnce(float deltaTime, Drawing drawing) {
    // An empty std::function throws when called, so each hook is tested first.
    if (beforeFrame) beforeFrame();
    _runtime->Step(deltaTime, drawing);
    if (afterFrame) afterFrame();
}

void EngineTest::Step(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) StepOnce(deltaTime, Drawing::Skip);
}

void EngineTest::Photograph(const std::string& name) {
    SavePng(*Global<Graphics>().CaptureScreen(), ScreenshotPath(name));
}

void EngineTest::RunFor(float seconds) {
    // Rounds to the nearest frame: 0.5 seconds are 30 frames, and 0.01 seconds are 1.
    Step(static_cast<int>(std::lround(seconds / kFrameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // The condition is checked before each frame and once after the last. One that already holds
    // costs no frame, and the default 30 seconds allow 1800.
    for (auto frames = std::lround(seconds / kFrameTime); frames > 0; --frames) {
        if (isDone()) return true;
        Step();
    }
    return isDone();
}

std::string EngineTest::LogText() const {
    const std::scoped_lock guard(_log->lock);
    return _log->all;
}

void EngineTest::ForgetLog() {
    const std::scoped_lock guard(_log->lock);
    _log->all.clear();
    _log->errors.clear();
}

std::string EngineTest::TakeErrors() {
    const std::scoped_lock guard(_log->lock);
    // Empties only the errors; LogText still shows those lines.
    return std::exchange(_log->errors, {});
}

}  // namespace Testing
