/*
 * Pins down how the core services behave together: the toolbox, the update ticker and events,
 * timers, the clock, the foreground lifecycle, object pools and the log. `Step` runs frames and
 * moves both frame time and the wall clock, while `Clock::Advance` moves the wall clock alone, and
 * several expectations rest on that difference. Listeners and sinks defined here record what
 * reaches them. The order of calls within a test is often the very thing under test, so lines
 * should not be moved around freely.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>
#include <map>
#include <regex>
#include <set>

#include "app/api/GenericTimer.h"
#include "app/api/IApplicationLifecycleService.h"
#include "app/api/IPoolingService.h"
#include "app/api/ISaveService.h"
#include "app/api/ITimeService.h"
#include "app/api/Log.h"
#include "app/api/RecycleOnDisable.h"
#include "app/api/ScriptableGameEvent.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "support/game/ServiceTest.h"

namespace {

using namespace VEK::Pelora;
using CoreServicesTest = Testing::ServiceTest;
using testing::ElementsAre;
using testing::IsEmpty;

struct BellEvent : GameEvent {
    int strokes = 0;
};

struct Listener : Object, IUpdateCallback {
    void OnUpdate(float) override { Count(); }
    // An event sent without a body arrives as null and counts as one; one with a body adds its
    // strokes.
    void OnBell(const Owned<BellEvent>& event) { calls += event ? event->strokes : 1; }
    void Count() {
        // Counted before the callback runs, so that whatever a test does in `then` can't hide the
        // call that set it off.
        ++calls;
        then();
    }

    int calls = 0;
    Callback<> then;
};

TEST_F(CoreServicesTest, TheToolboxAnswersWithTheFirstOfATypeOnceThereIsOne) {
    // Asked before anything is registered, which also shows that an empty answer is not
    // remembered: the same question finds the listener below.
    EXPECT_FALSE(Toolbox::Get<IUpdateCallback>());
    const auto first = MakeOwned<Listener>();
    Toolbox::AddTool(first);
    Toolbox::AddTool(MakeOwned<Listener>());
    EXPECT_EQ(Toolbox::Get<IUpdateCallback>(), first.Get());

    // A second toolbox in the scene must not take over from the current one or lose what was
    // registered with it.
    Spawn("MonoToolbox:");
    EXPECT_EQ(Toolbox::Get<Listener>(), first.Get());
    EXPECT_EQ(Toolbox::Get<IToolbox>(), Toolbox::Current());
}

TEST_F(CoreServicesTest, TheToolboxStandsInItsPlaceAmongItsRegistrationsAndItsAnswersStay) {
    const Ref<IToolbox> toolbox = Toolbox::Current();
    // The broadest types match many registrations, so the answer shows which of them stands first.
    EXPECT_EQ(Toolbox::Get<Object>(), Toolbox::Get<ITimeService>()) << "its assets come before its components";
    EXPECT_EQ(Toolbox::Get<Component>(), toolbox) << "it is the first component of its object";
    EXPECT_EQ(Toolbox::Get<IToolbox>(), toolbox);
    const auto inert = Spawn("MonoToolbox:")->GetComponent<Component>();
    // Registered as a plain tool, the second toolbox comes behind the first and must not become
    // the current one.
    Toolbox::AddTool(Owned(inert));
    EXPECT_EQ(Toolbox::Get<IToolbox>(), toolbox) << "a toolbox registered later";
    EXPECT_EQ(Toolbox::Current(), toolbox);
}

TEST_F(CoreServicesTest, ARemovedCallbackStillGetsTheRoundInProgressAndADestroyedOneDoesNot) {
    const auto ticker = Toolbox::Get<IUpdateService>();
    const auto events = Toolbox::Get<IEventsDispatcher>();
    // The ticker and the event dispatcher have to keep the same rule, so both go through the same
    // steps.
    for (const bool isTick : {true, false}) {
        const auto first = MakeOwned<Listener>();
        const auto removed = MakeOwned<Listener>();
        auto destroyed = MakeOwned<Listener>();
        destroyed->then = [] { ADD_FAILURE() << "called after its destruction"; };
        // The order matters: `first` has to be called before the other two, because it removes one
        // and destroys the other in the middle of the round.
        for (Listener* each : {first.Get(), removed.Get(), destroyed.Get()}) {
            isTick ? ticker->AddUpdateCall(each, UpdateSchedule::EveryFrame)
                   : events->AddListener<BellEvent>({each, &Listener::Count});
        }
        first->then = [&] {
            // Both removals run whichever service is under test, so taking out a listener that was
            // not added has to be harmless.
            ticker->RemoveUpdateCall(removed);
            events->RemoveListener<BellEvent>({removed.Get(), &Listener::Count});
            destroyed = nullptr;
        };
        for (int round = 0; round < 2; ++round) isTick ? Step() : events->SendEvent<BellEvent>();
        // `removed` still hears the first round, which was under way when it was taken out, and
        // misses the second.
        EXPECT_EQ(std::pair(first->calls, removed->calls), std::pair(2, 1));
    }
}

TEST_F(CoreServicesTest, ATimerFiresAtEverySecondTickPastItsThreshold) {
    // A new ticker ticks on its first frame, so that tick is spent before the timer exists.
    Step();
    std::vector<float> firings;
    const auto timer = MakeOwned<GenericTimer>([&](float seconds) { firings.push_back(seconds); }, 2.0f);
    const float start = Toolbox::Get<ITimeService>()->Time();
    Step(9, 0.4f);
    // At 0.4 s a frame, a second is full after three frames, so ticks come at 1.2, 2.4 and 3.6 s.
    // The first is short of the threshold of 2, and from then on the timer fires at each tick, not
    // just once. Nothing fires at 2.0, as no tick falls there.
    EXPECT_THAT(firings, testing::Pointwise(testing::FloatNear(1e-4f), {2.4f, 3.6f}));

    const float now = Toolbox::Get<ITimeService>()->Time();
    // Moves the wall clock without a frame, so the service's time must stay as it was.
    Clock::Advance(60);
    EXPECT_NEAR(now - start, 3.6f, 1e-4f);
    EXPECT_EQ(Toolbox::Get<ITimeService>()->Time(), now);
}

TEST_F(CoreServicesTest, SecondTicksKeepTheirPaceHoweverShortOrLongTheFrames) {
    struct Case {
        float frameTime;
        int frames;
        std::vector<float> ticks;
    };
    // The first frame of the ticker ticks with 1 plus its frame; the overshoot of a later tick is passed, not kept.
    // Frames of a millisecond are those of a splash or loading view that follow each other at once.
    for (const Case& each :
         {Case{0.001f, 2500, {1.001f, 1, 1}}, Case{0.4f, 7, {1.4f, 1.2f, 1.2f}}, Case{1, 3, {2, 1, 1}}}) {
        // Each case needs a new ticker, since only a ticker's first frame has the early tick. In
        // the 0.4 s case the ticks then fall on frames 1, 4 and 7; if the overshoot of 0.2 were
        // kept, the third would come on frame 6.
        RestartWithServices();
        const auto ticker = Toolbox::Get<IUpdateService>();
        struct Recorder : Object, IUpdateCallback {
            void OnUpdate(float deltaTime) override { values.push_back(deltaTime); }
            std::vector<float> values;
        };
        const auto everyFrame = MakeOwned<Recorder>();
        const auto everySecond = MakeOwned<Recorder>();
        ticker->AddUpdateCall(everyFrame, UpdateSchedule::EveryFrame);
        ticker->AddUpdateCall(everySecond, UpdateSchedule::EverySecond);
        Step(each.frames, each.frameTime);
        // Sums of 0.001 in floats don't land exactly on 1, so the tolerance leaves room for one
        // short frame more or less.
        EXPECT_THAT(everySecond->values, testing::Pointwise(testing::FloatNear(2e-3f), each.ticks))
            << "frames of " << each.frameTime << " s";
        EXPECT_EQ(everyFrame->values.size(), static_cast<std::size_t>(each.frames));
        EXPECT_THAT(everyFrame->values, testing::Each(each.frameTime));
    }
}

TEST_F(CoreServicesTest, TheClockIsTheWallClockSampledOnceAFrame) {
    const auto clock = Toolbox::Get<ITimeService>();
    EXPECT_EQ(clock->Time(), 0) << "before the first frame";
    Step(1, 0.001f);
    const float first = clock->Time();
    Clock::Advance(5);
    EXPECT_EQ(clock->Time(), first) << "the wall clock moved on within the frame";
    Step(1, 0.001f);
    EXPECT_NEAR(clock->Time() - first, 5.001f, 1e-3f) << "wall-clock time, not the frames' time";
    // The engine's own time adds up the two frames alone and leaves out the 5 seconds between
    // them.
    EXPECT_NEAR(Clock::Time(), 0.002, 1e-6);
}

TEST_F(CoreServicesTest, CodeContentAndGraphsMeetOnTheExactEventType) {
    // The content below names the event's type in text, so the type has to be known before that
    // content is added.
    Register<BellEvent>();
    AddContent({{"bell.yaml", "{asset: ScriptableGameEvent, gameEventTypeName: VEK.Pelora.BellEvent}"}});
    const auto listener = MakeOwned<Listener>();
    const auto events = Toolbox::Get<IEventsDispatcher>();
    events->AddListener<BellEvent>({listener.Get(), &Listener::OnBell});
    // Dispatch goes by the exact type, so listening for the base class must not catch a
    // `BellEvent`.
    events->AddListener<GameEvent>([] { ADD_FAILURE() << "heard an event of a derived type"; });
    const Ref<SceneObject> sleeper =
        Spawn("EnableOrDisableOnEvent: {_runEventOnAction: {Event: bell, Action: Enable}}");
    // Switched off only once it has been spawned. It has to hear the event while inactive, because
    // the event is what enables it.
    sleeper->SetActive(false);

    Load<AScriptableGameEvent>("bell")->SendEvent();
    const auto event = MakeOwned<BellEvent>();
    event->strokes = 12;
    events->SendEvent(event);
    // One for the event from the asset, which comes without a body, and 12 for the strokes of the
    // second.
    EXPECT_EQ(listener->calls, 13);
    EXPECT_TRUE(sleeper->IsActiveSelf());

    // A wrong event name fails when the content is added, not later when the event would be sent.
    EXPECT_THAT([&] { AddContent({{"typo.yaml", "{asset: ScriptableGameEvent, gameEventTypeName: TimeService}"}}); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Couldn't find GameEventType: TimeService")));
}

TEST_F(CoreServicesTest, LeavingTheForegroundIsAnnouncedOnceAFrameAndStoredAtOnce) {
    AddServiceObject("ApplicationLifecycleService:");
    const auto lifecycle = Toolbox::Get<IApplicationLifecycleService>();
    std::string heard;
    Toolbox::Get<IEventsDispatcher>()->AddListener<ApplicationDidExitForegroundEvent>([&] { heard += "out "; });
    Toolbox::Get<IEventsDispatcher>()->AddListener<ApplicationDidEnterForegroundEvent>([&] { heard += "in "; });
    // The second argument is the offset of local time in seconds. The stored timestamps include
    // it, hence the 3600 in the expectations below.
    Clock::UseManual(kStartTime, 3600);
    Step();
    Application::Get().NotifyFocus(true);
    // Nothing was left before this first entry, so there is no time away to report.
    EXPECT_EQ(lifecycle->TimeSpentInLastBackground(), 0);

    Step();
    Application::Get().NotifyFocus(false);
    // Losing focus and being paused arrive in the same frame and must be announced as one exit.
    Application::Get().NotifyPause(true);
    // Read without another frame in between: the exit time has to be on the disk when the
    // notification returns.
    EXPECT_THAT(*ReadFile(options.dataFolder + "/preferences.json"),
                testing::HasSubstr(std::to_string(kStartTime + 3600)));
    Step(1, 330);
    Application::Get().NotifyPause(false);
    Application::Get().NotifyFocus(true);
    Step(1, 5);
    EXPECT_NEAR(lifecycle->TimeSpentInLastBackground(), 330, 1e-3);
    Application::Get().NotifyQuit();
    // The first focus, then focus lost with pause, then resume with focus, and last the quit,
    // which counts as an exit too.
    EXPECT_EQ(heard, "in out in out ");
    // The quit comes 335 s after the first exit: 330 s away and 5 s back in front.
    EXPECT_EQ(lifecycle->ExitForegroundTimestamp(), kStartTime + 3600 + 335);
}

TEST_F(CoreServicesTest, PoolsHandOutTheLastCopyReturnedAndOnlyOnce) {
    AddContent({{"leaf.yaml", "template: {position: [1, 2, 3]}"}});
    const auto pools = Toolbox::Get<IPoolingService>();
    const Ref<SceneObject> leaf = Load("leaf");
    const Ref<SceneObject> first = pools->GetOrCreateObject(leaf);
    const Ref<SceneObject> second = pools->GetOrCreateObject(leaf);
    first->SetLocalPosition({});
    // `first` is returned last and twice. It should be on top of the pool, but only once.
    for (const Ref<SceneObject>& copy : {second, first, first}) pools->RecycleObject(leaf, copy);
    EXPECT_FALSE(first->IsActiveSelf());
    // Destroyed while it lies in the pool, so the pool has to pass over a copy that no longer
    // exists.
    second->DestroyNow();

    EXPECT_EQ(pools->GetOrCreateObject(leaf), first);
    // The position was cleared before the return, so this shows that a copy is handed out with the
    // template's placement again.
    EXPECT_EQ(first->LocalPosition(), Vector3(1, 2, 3));
    // Had the double return been kept, this would be `first` again, shared by two users.
    const Ref<SceneObject> third = pools->GetOrCreateObject(leaf);
    EXPECT_TRUE(third && third != first && third->IsActiveInHierarchy());
}

TEST_F(CoreServicesTest, ACopyReturnsItselfAfterItsFrameUnlessItHasANewUser) {
    InstallContent({{"leaf.yaml", "template: {RecycleOnDisable: {_templateRef: !guid leaf}}"}});
    const auto leaf = Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(GuidOf("leaf")));
    const auto pools = Toolbox::Get<IPoolingService>();
    const Ref<SceneObject> branch = SceneObject::Create("Branch");
    const Ref<SceneObject> copy = pools->GetOrCreateObject(leaf, branch);

    // Returning the copy disables it, which also sets off its own delayed return. That one must
    // lapse, since the copy gets a new user before it is due.
    pools->RecycleObject(leaf, copy);
    EXPECT_EQ(pools->GetOrCreateObject(leaf, branch), copy);
    Step(2);
    EXPECT_TRUE(copy->IsActiveSelf());

    // Switched back on by its user before the return came due.
    copy->SetActive(false);
    copy->SetActive(true);
    Step(2);
    EXPECT_TRUE(copy->IsActiveSelf());
    EXPECT_EQ(copy->Parent(), branch);

    copy->SetActive(false);
    // The return waits for the end of the frame, so the copy still hangs where its user put it.
    EXPECT_EQ(copy->Parent(), branch);
    Step();
    EXPECT_EQ(pools->GetOrCreateObject(leaf), copy);
}

/// What each pool holds after a sequence of calls: its copies from the top of the stack down.
TEST_F(CoreServicesTest, PoolsAreMadeOnFirstUseUnderTheTemplatesNameAndTakeWhatIsGivenThem) {
    AddContent({{"leaf.yaml", "template: {position: [1, 2, 3]}"},
                {"stone.yaml", "template: {RecycleOnDisable: {_shouldRunOnDisable: false}}"}});
    const auto pools = Toolbox::Get<IPoolingService>();
    const Ref<SceneObject> leaf = Load("leaf"), stone = Load("stone");
    const Ref<SceneObject> branch = SceneObject::Create("Branch");
    // A copy that is in its pool, or was handed out without a parent, is a child of the pool's
    // object. That is the only way these tests reach the pool.
    const auto poolOf = [](const Ref<SceneObject>& copy) { return copy->Parent(); };
    const auto allInactive = [](const Ref<SceneObject>& pool) {
        for (const Ref<SceneObject>& copy : pool->Children())
            if (copy->IsActiveSelf()) return false;
        return true;
    };

    // A return before any get makes the pool with one ready copy and puts the returned one above it.
    const Ref<SceneObject> stray = leaf->Instantiate(branch);
    pools->RecycleObject(leaf, stray);
    const Ref<SceneObject> leafPool = poolOf(stray);
    EXPECT_EQ(leafPool->Name(), "leaf");
    EXPECT_EQ(leafPool->ChildCount(), 2);
    EXPECT_TRUE(allInactive(leafPool));
    EXPECT_FALSE(leaf->IsActiveSelf()) << "a template with a pool stays inactive";
    // A template gets one pool. The second request is refused and adds none of its five copies.
    EXPECT_FALSE(pools->CreatePoolForTemplate(leaf, 5));
    EXPECT_EQ(leafPool->ChildCount(), 2);

    // Without a parent a copy is handed out active under its pool.
    const Ref<SceneObject> first = pools->GetOrCreateObject(leaf);
    EXPECT_EQ(first, stray);
    EXPECT_EQ(first->Parent(), leafPool);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(first->LocalPosition(), Vector3(1, 2, 3));
    const Ref<SceneObject> ready = pools->GetOrCreateObject(leaf, branch);
    // The copy made with the pool lay below the returned one, so it comes out second.
    EXPECT_NE(ready, first);
    EXPECT_EQ(ready->Parent(), branch);

    // A pool made ahead holds as many copies as asked; one returned from another template joins it all the same,
    // and a typed get that finds no such component on it gives it back.
    ASSERT_TRUE(pools->CreatePoolForTemplate(stone, 3));
    const Ref<SceneObject> stonePool = poolOf(pools->GetOrCreateObject(stone));
    EXPECT_EQ(stonePool->Name(), "stone");
    EXPECT_EQ(stonePool->ChildCount(), 3) << "a get with no parent leaves the copy under its pool";
    pools->RecycleObject(stone, first);
    EXPECT_EQ(first->Parent(), stonePool);
    // The top copy came from the leaf and lacks the component asked for. The answer is empty, and
    // the copy must go back instead of being lost.
    EXPECT_FALSE(pools->GetOrCreateObject(stone->GetComponent<RecycleOnDisable>(), branch));
    EXPECT_EQ(first->Parent(), stonePool);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(pools->GetOrCreateObject(stone, branch), first);

    // Nothing is made for a missing template, and what is returned without one is destroyed.
    EXPECT_FALSE(pools->GetOrCreateObject(nullptr));
    EXPECT_FALSE(pools->CreatePoolForTemplate(nullptr, 2));
    pools->RecycleObject(nullptr, ready);
    Step();
    EXPECT_FALSE(ready);
}

TEST_F(CoreServicesTest, ALineOfTheLogNamesTheLocalTimeAndItsClass) {
    Clock::UseManual(kStartTime, 7200);
    Log::Error<Listener>("deaf");
    // An offset of 7200 s is two hours, so `kStartTime` falls at noon. This text has no colour
    // markup, unlike what a `LogListener` hears.
    EXPECT_EQ(TakeErrors(), "[14:00:00][Listener] deaf\n");
}

// A nested class, to show that a tag holds the last part of the name, `Page`, and not `Ledger`.
struct Ledger {
    struct Page {};
};

/// Takes the place of the console, and keeps what it is given.
struct RecordingSink : Object, ILog {
    void Log(const std::string& source, std::string_view message, const Object* context) override {
        Keep("Log", source, std::string(message), context);
    }
    void LogWarning(const std::string& source, std::string_view message, const Object* context) override {
        Keep("LogWarning", source, std::string(message), context);
    }
    void LogError(const std::string& source, std::string_view message, const Object* context) override {
        Keep("LogError", source, std::string(message), context);
    }
    void LogException(const std::string& source, const std::exception_ptr& failure, const Object* context) override {
        Keep("LogException", source, MessageOf(failure), context);
    }
    void Keep(std::string operation, std::string source, std::string message, const Object* context) {
        // One string for each call makes the order, the operation and the arguments comparable at
        // once; a dash stands for no context.
        kept.push_back(fmt::format("{} {} {} {}", operation, source, message, context == nullptr ? "-" : "context"));
    }
    std::vector<std::string> kept;
};

std::exception_ptr Failure(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

TEST_F(CoreServicesTest, TheLogTagsEachLineWithItsClassInAColourOfItsOwnAndLeavesFailuresAsTheyAre) {
    Clock::UseManual(kStartTime, 7200);
    std::vector<std::pair<LogLevel, std::string>> heard;
    const LogListener console([&](LogLevel level, std::string_view message) { heard.emplace_back(level, message); });
    Log::Debug<Listener>("one");
    Log::Warning<Ledger::Page>("two");
    Log::Error<Listener>("three");
    Log::Exception<Listener>(Failure("four"));
    // An empty message still gets its time and tag.
    Log::Error<Listener>("");
    ASSERT_EQ(heard.size(), 5u);
    // The groups are the colour, the class and the message. The whole line has to match, so a line
    // without a tag falls through to the other branch and is listed with no class.
    const std::regex tagged(R"(\[14:00:00\]\[<color=#([0-9A-F]{6})>(\w+)</color>\] (.*))");
    std::vector<std::tuple<LogLevel, std::string, std::string>> lines;
    std::map<std::string, std::set<std::string>> colours;
    for (const auto& [level, message] : heard) {
        std::smatch parts;
        if (std::regex_match(message, parts, tagged)) {
            lines.emplace_back(level, parts[2], parts[3]);
            colours[parts[2]].insert(parts[1]);
        } else {
            lines.emplace_back(level, "", message);
        }
    }
    // The exception keeps its own text with its type in front and has no tag. A sink gets the
    // exception itself instead, and the one above takes only the message from it.
    EXPECT_THAT(lines,
                ElementsAre(std::tuple(LogLevel::Info, "Listener", "one"), std::tuple(LogLevel::Warning, "Page", "two"),
                            std::tuple(LogLevel::Error, "Listener", "three"),
                            std::tuple(LogLevel::Exception, "", "runtime_error: four"),
                            std::tuple(LogLevel::Error, "Listener", "")));
    EXPECT_EQ(colours["Listener"].size(), 1u) << "one class, one colour";
    // Takes out the errors that were logged on purpose.
    TakeErrors();

    const auto sink = MakeOwned<RecordingSink>();
    Log::SetLogger(sink);
    // Emptied so that the last check sees only what arrives after the sink was set.
    heard.clear();
    const Owned<Object> context = MakeOwned<Object>();
    Log::Debug<Listener>("one", context.Get());
    Log::Warning<Ledger::Page>("two");
    Log::Error<Listener>("three", context.Get());
    Log::Exception<Listener>(Failure("four"), context.Get());
    EXPECT_THAT(sink->kept, ElementsAre("Log Listener one context", "LogWarning Page two -",
                                        "LogError Listener three context", "LogException Listener four context"));
    EXPECT_THAT(heard, IsEmpty()) << "nothing reaches the console once a sink takes its place";
}

}  // namespace
