#include "engine/runtime/Runtime.h"

#include <unistd.h>

#include <csignal>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Waits.h"
#include "engine/entities/EntityRuntime.h"
#include "engine/graphs/Graph.h"
#include "engine/input/Input.h"
#include "engine/input/Window.h"
#include "engine/navigation/Navigation.h"
#include "engine/network/Network.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/rigs/CameraRigBrain.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "engine/system/Secrets.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

volatile std::sig_atomic_t wasAskedToQuit = 0;

void StartFacilities(const RuntimeOptions& options) {
    Clock::MonotonicMicroseconds();  // starts the clock before another thread can ask for it
    Application& application = Application::Get();
    application.appFolder = options.appFolder;
    application.dataFolder = options.dataFolder;
    application.cacheFolder = options.cacheFolder;
    // A key or preferences that cannot be read end the start here, before anything is stored in their place.
    Global<Secrets>();
    Global<Preferences>();
    RegisterEngineTypes(TypeRegistry::Get());
    Global<Window>().Open({options.windowTitle, options.width, options.height, options.headless});
    if (!options.headless) Global<AudioMixer>().SetOutput(AudioOutput::OpenDevice());
}

/// Suspended tasks go first, and again after each stage that may start new ones, so that their guards find the services
/// still there.
void Shutdown() {
    Detail::Frame::DestroyAll();
    AssetStore::Get().DisableEverything();
    Scenes::Get().DestroyEverything();
    Detail::Frame::DestroyAll();
    AssetStore::Get().UnloadEverything();
    Detail::Frame::DestroyAll();
    DestroyGlobals();
}

void SleepUntilNextFrame(std::int64_t frameStart) {
    constexpr int kDefaultFrameRate = 60;
    const int target = Application::Get().targetFrameRate;
    const std::int64_t end = frameStart + 1'000'000 / (target > 0 ? target : kDefaultFrameRate);
    if (const std::int64_t left = end - Clock::MonotonicMicroseconds(); left > 0) usleep(static_cast<useconds_t>(left));
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
    try {
        StartFacilities(options);
    } catch (...) {
        Shutdown();
        throw;
    }
}

Runtime::~Runtime() {
    Shutdown();
}

// A failing facility must not end the frame: the waits that are due in its later steps would never resume.
void Runtime::Step(std::optional<float> deltaTime, Drawing drawing) {
    Scenes& scenes = Scenes::Get();

    // Platform notices, input and clocks.
    Global<Window>().PollEvents();
    Global<Input>().BeginFrame();
    deltaTime ? Clock::BeginFrame(*deltaTime) : Clock::BeginFrame();
    FrameWaits::BeginFrame();

    // Entity initialization.
    Guarded([] { Global<EntityRuntime>().RunInitialization(); });

    // Deliveries come before delays, so that a stalled frame never times out an answer that has arrived.
    Guarded([] { Global<Network>().Poll(); });
    AssetStore::Get().DeliverLoads();
    FrameWaits::ResumeDueDelays();

    // Pointer events and game logic.
    Guarded(Ui::DispatchPointerEvents);
    scenes.RunPendingStarts();
    scenes.RunFrameHooks();

    // Graphs, tweens and routines.
    Guarded(UpdateGraphs);
    Guarded([] { UpdateTweens(Clock::DeltaTime()); });
    FrameWaits::ResumeNextFrame();

    // Entity simulation.
    Guarded([] { Global<EntityRuntime>().RunSimulation(); });

    // Animators, bodies and particles.
    Guarded([] { UpdateAnimators(Clock::DeltaTime()); });
    Guarded([] { Global<Physics>().Step(Clock::DeltaTime()); });
    Guarded(UpdateParticles);

    scenes.RunLateFrameHooks();

    // Carving, camera rigs and layout.
    Guarded([] { Global<Navigation>().UpdateCarving(); });
    Guarded(UpdateCameraRigs);
    Guarded(Ui::UpdateLayout);

    Guarded([] { Global<AudioMixer>().Update(); });

    // Drawing.
    if (drawing == Drawing::Draw) Guarded([] { Global<Graphics>().DrawFrame(); });

    // The end of the frame.
    scenes.RunPendingStarts();
    scenes.RunDeferredDestruction();
    FrameWaits::ResumeEndOfFrame();
    scenes.RunDeferredDestruction();
}

int Runtime::Run() {
    wasAskedToQuit = 0;
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { wasAskedToQuit = 1; });

    Application& application = Application::Get();
    while (!application.ExitCode()) {
        const std::int64_t frameStart = Clock::MonotonicMicroseconds();
        Guarded([this] { Step(std::nullopt, Global<Window>().IsVisible() ? Drawing::Draw : Drawing::Skip); });
        if (wasAskedToQuit) application.Quit();
        if (!application.ExitCode()) SleepUntilNextFrame(frameStart);
    }
    application.NotifyQuit();
    return *application.ExitCode();
}

}  // namespace Engine
