/*
 * Checks in which order components get their hooks, and what happens when objects are destroyed,
 * moved or unloaded in the middle of them. A probe component writes its hooks into one shared
 * string, which the tests compare with the expected order. Take empties that string, so each
 * comparison covers only what happened since the last one. Some work waits for the next frame, so
 * where Step and RunFor stand decides what a comparison sees.
 */
#include <gmock/gmock.h>

#include "engine/assets/SceneLoading.h"
#include "engine/core/ScopeExit.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

std::string trace;

/// Writes its hooks into the trace, and runs `during` in each.
struct Probe : Component {
    static void Describe(Type<Probe>& type) { type.Field("other", &Probe::other); }

    void Note(const std::string& hook) {
        trace += Name() + "." + hook + " ";
        // The function is copied before it is called, because it may destroy this probe and with
        // it the member `during`.
        if (const auto step = during) step(hook);
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    Task<> WatchAsync(int milliseconds) {
        // This runs when the coroutine ends and also when it is dropped while still waiting, so
        // `left` without a word before it means that the wait was cut short.
        const ScopeExit note([] { trace += "left "; });
        co_await Delay(milliseconds);
        // `empty` is written only if both references are gone; either one alone gives `present`.
        trace += other || GetSceneObject() ? "present " : "empty ";
    }

    Ref<Probe> other;
    std::function<void(const std::string&)> during;
};

struct SceneTest : Testing::EngineTest {
    SceneTest() {
        trace.clear();
        Register<Probe>();
        // In the pair, the root and B refer to each other, so that copies can be checked for
        // references to their own parts. C is inactive and should never appear in the trace.
        AddContent(
            {{"pair.yaml",
              "template: {Probe: {other: ^B}, children: [{name: B, position: [0, 0, 2], Probe: {other: ^root}}]}"},
             {"level.yaml", "scene: [{name: A, from: pair}, {name: C, active: false, Probe: }]"}});
    }
    static std::string Take() { return std::exchange(trace, {}); }
};

TEST_F(SceneTest, RunsHooksInHierarchyOrderAndOnlyOnceActive) {
    // Creating and enabling go object by object, parents first; starting follows when all are
    // enabled.
    const Ref<Scene> scene = Await(LoadSceneAsync("level", LoadSceneMode::Additive));
    EXPECT_EQ(Take(), "A.created A.enabled B.created B.enabled A.started B.started ");

    scene->Roots()[0]->SetActive(false);
    // Going off and on again repeats neither `created` nor `started`.
    scene->Roots()[0]->SetActive(true);
    Step();
    EXPECT_EQ(Take(), "A.disabled B.disabled A.enabled B.enabled ");

    // Destroy only marks the object; its hooks wait for the step below.
    scene->Roots()[0]->Destroy();
    EXPECT_EQ(Take(), "");
    Step();
    // The trace is read after both the step and the unload, which also shows that the unload gives
    // no hook a second time.
    Scenes::Get().Unload(scene);
    EXPECT_EQ(Take(), "A.disabled B.disabled A.destroyed B.destroyed ");
    EXPECT_THROW(Scenes::Get().Unload(scene), std::runtime_error);
}

TEST_F(SceneTest, ATemplateIsDormantAndItsCopiesReferToThemselves) {
    const Ref<SceneObject> pair = Load("pair");
    EXPECT_EQ(pair, Load("pair"));
    // Copies take over the inactive state, so neither the template nor its copy runs a hook here.
    pair->SetActive(false);
    const Ref<SceneObject> copy = pair->Instantiate({5, 0, 0}, FromEuler({0, 90, 0}));
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(copy->GetComponent<Probe>()->other, copy->Find("B")->GetComponent<Probe>());
    EXPECT_EQ(copy->GetComponent<Probe>()->other->other, copy->GetComponent<Probe>());

    const Ref<SceneObject> child = copy->Find("B");
    // B leaves an inactive parent, becomes active and gets its first hooks. It keeps its place in
    // the world: 2 along +Z, turned by 90 degrees about Y, is 2 along +X, and from 5 that makes 7.
    child->SetParent(nullptr);
    EXPECT_TRUE(Approximately(child->Position(), {7, 0, 0}));
    EXPECT_EQ(child->GetScene(), copy->GetScene());
    EXPECT_EQ(Take(), "B.created B.enabled ");
}

TEST_F(SceneTest, AComponentDestroyedOrUnloadedWhileItAwaitsResumesWithEmptyReferences) {
    const std::function<void(Ref<SceneObject>)> ends[] = {
        [](Ref<SceneObject>) { LoadScene("level", LoadSceneMode::Single); },
        [](Ref<SceneObject> object) { object->Destroy(); },
        [](Ref<SceneObject> object) { object->DestroyNow(); },
    };
    for (const auto& end : ends) {
        const Ref<Scene> scene = LoadScene("level", LoadSceneMode::Additive);
        const Ref<SceneObject> object = scene->Roots()[0];
        const Task<> task = object->GetComponent<Probe>()->WatchAsync(50);
        end(object);
        Step();
        // Drops the hooks caused by the ending itself, so that only the watch's own words remain.
        Take();
        Await(task);
        EXPECT_EQ(Take(), "empty left ");
    }
}

TEST_F(SceneTest, RoutinesEndWithTheirRunnerAndShutdownFreesTasksBeforeObjects) {
    const Ref<Probe> probe = Spawn("{name: A, Probe: }")->GetComponent<Probe>();
    probe->StartRoutine(probe->WatchAsync(50));
    // This task is not tied to the probe as a routine is, and 50 seconds keep it waiting until the
    // runtime stops.
    probe->WatchAsync(50'000);
    Take();
    probe->GetSceneObject()->SetActive(false);
    RunFor(1);
    EXPECT_EQ(Take(), "A.disabled left ");
    // The pending task has to go before the object its coroutine refers to. There is no second
    // `A.disabled`, as the object was already inactive.
    StopRuntime();
    EXPECT_EQ(Take(), "left A.destroyed ");
}

TEST_F(SceneTest, HooksMayThrowDeactivateReparentAndDestroy) {
    const std::function<void(Ref<SceneObject>)> acts[] = {
        [](Ref<SceneObject>) { throw std::runtime_error("oops"); },
        [](Ref<SceneObject> object) { object->SetActive(false); },
        [](Ref<SceneObject> object) { object->Find("B")->SetParent(nullptr); },
        [](Ref<SceneObject> object) { object->DestroyNow(); },
    };
    for (const std::string hook : {"created", "enabled", "started", "disabled", "destroyed"}) {
        for (const auto& act : acts) {
            // The template is made inactive so that its copy is too, which leaves time to set
            // `during` before the first hook.
            Load("pair")->SetActive(false);
            const Ref<SceneObject> object = Load("pair")->Instantiate();
            const Ref<SceneObject> child = object->Find("B");
            object->GetComponent<Probe>()->during = [&](const std::string& now) {
                if (now == hook) act(object);
            };
            object->SetActive(true);
            Step();
            // B may have been detached and is therefore destroyed by itself. References to objects
            // that are already gone are empty and skipped.
            for (const Ref<SceneObject>& each : {object, child}) {
                if (each) each->DestroyNow();
            }
            const auto count = [](const std::string& word) {
                int found = 0;
                for (auto at = trace.find(word); at != std::string::npos; at = trace.find(word, at + 1)) ++found;
                return found;
            };
            // Whatever a hook does, each `enabled` must be matched by a `disabled`, and each
            // `created` by a `destroyed`.
            EXPECT_EQ(count("enabled"), count("disabled")) << trace;
            EXPECT_EQ(count("created"), count("destroyed")) << trace;
            // An exception from a hook ends up in the log, at most once, and does not reach the
            // caller.
            EXPECT_THAT(TakeErrors(), testing::AnyOf("", "runtime_error: oops\n"));
            Take();
        }
    }
    EXPECT_TRUE(Scenes::Get().AllRoots().empty());
}

TEST_F(SceneTest, WhatAHookMovesIntoADyingTreeGetsItsLastHooks) {
    const Ref<SceneObject> host = Spawn("{name: Host, Probe: }");
    const Ref<SceneObject> guest = Spawn("{name: Guest, Probe: }");
    // Set after spawning, so the first hook to move the guest is the host's `disabled`. The guest
    // is then still in time for both of its own last hooks.
    host->GetComponent<Probe>()->during = [&](const std::string&) { guest->SetParent(host); };
    Take();
    host->DestroyNow();
    EXPECT_EQ(Take(), "Host.disabled Guest.disabled Host.destroyed Guest.destroyed ");
    EXPECT_FALSE(guest);
}

}  // namespace
