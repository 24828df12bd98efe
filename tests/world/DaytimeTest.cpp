/*
 * Runs the calendar service on a short day and checks what follows the hour: the clock, overrides
 * of the shown time, blended light settings, and components and conditions that react to the hour.
 * The fixture sets up the service, and `ShowHour` moves the shown time and lets a few frames pass
 * so that components can react. The real game time runs on beneath an override, and some expected
 * values rest on that.
 */
#include <gmock/gmock.h>

#include "app/api/IApplicationLifecycleService.h"
#include "app/api/Initializers.h"
#include "engine/console/Console.h"
#include "engine/graphs/BehaviourTree.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "support/game/ServiceTest.h"
#include "world/api/IGameCalendarService.h"
#include "world/daytime/DaytimeCheats.h"
#include "world/daytime/EnvironmentSettings.h"

namespace VEK::Pelora {
namespace {

// Stands in for the service that reports how long the game was in the background. The fixed 600
// seconds are six hours of the test's day.
struct Absence : Object, IApplicationLifecycleService {
    std::int64_t ExitForegroundTimestamp() override { return 0; }
    double TimeSpentInLastBackground() override { return 600; }
};

/// A day of 2400 seconds, so an hour is 100.
class Daytime : public Testing::ServiceTest {
protected:
    Daytime() {
        // Registered before the calendar is initialised, so that the lookup can already succeed
        // then.
        Toolbox::AddTool(MakeOwned<Absence>());
        AddServiceAsset("{asset: GameCalendarService, _nightDuration: 2400}");
        Toolbox::Get<IGameCalendarService>().As<ISyncInitializer>()->Initialize();
        calendar = Toolbox::Get<IGameCalendarService>();
    }

    void ShowHour(float hour) {
        // The override takes a fraction of a day, so hour 12 becomes 0.5. A transition of 0 jumps
        // there at once.
        calendar->StartPresentationDaytimeOverride(hour / 24, 0);
        RunFor(0.1f);
    }

    Ref<IGameCalendarService> calendar;
};

TEST_F(Daytime, TheClockWrapsAndCountsAnAbsenceOnce) {
    const auto events = Toolbox::Get<IEventsDispatcher>();
    // 2,500 seconds are one day of 2,400 and 100 more. Time 0 is six in the morning, so one hour
    // later the clock shows 7.
    calendar->SetCurrentGameTime(2400 + 100);
    events->SendEvent<ApplicationDidEnterForegroundEvent>();
    EXPECT_NEAR(calendar->HourForPresentation(), 7, 1e-3f) << "an entry without an exit changes nothing";

    events->SendEvent<ApplicationDidExitForegroundEvent>();
    Step(1, 10);
    events->SendEvent<ApplicationDidEnterForegroundEvent>();
    // The 100 left after wrapping plus the 600 of absence make 700. The tolerance is narrow enough
    // to show that the step between the two events adds nothing on top.
    EXPECT_NEAR(calendar->CurrentGameTime(), 700, 1e-2f);

    // With all four lengths at zero there is no day to divide by. The comparison also fails for a
    // NaN, so this catches a division by zero.
    calendar->SetDayTimes(0, 0, 0, 0);
    EXPECT_LT(calendar->CurrentGameTime(), 1);
}

TEST_F(Daytime, AnOverrideMovesForwardThroughMidnightAndHandsBack) {
    // 1,560 seconds are 15.6 hours after six, which is 21:36 or 0.9 of a day.
    calendar->SetCurrentGameTime(1560);
    const auto owner =
        Spawn("BehaviourTreeOwner: [StartPresentationGameTimeNode: {InGameTime01: 0.2, InTransitionDuration: 2}]")
            ->GetComponent<BehaviourTreeOwner>();
    owner->StartBehaviour();
    RunFor(1);
    // From 0.9 forward to 0.2 is 0.3 of a day, so halfway is about 0.05. Moving backward would
    // pass 0.55 at this moment and fail the check.
    EXPECT_LT(calendar->DaytimeForPresentation(), 0.2f);
    EXPECT_TRUE(owner->IsRunning());
    RunFor(1.1f);
    EXPECT_NEAR(calendar->DaytimeForPresentation(), 0.2f, 1e-4f);
    // The node keeps the tree running for as long as the transition lasts, here two seconds, and
    // then finishes.
    EXPECT_FALSE(owner->IsRunning());

    calendar->StopPresentationDaytimeOverride(1);
    // Half of the one-second stop has passed when the new override starts, so the rest of the stop
    // must not cancel it.
    RunFor(0.5f);
    Spawn("DaytimeOverride: {_daytime: 0.5}");
    RunFor(2);
    EXPECT_NEAR(calendar->DaytimeForPresentation(), 0.5f, 1e-4f) << "a start during a stop holds";

    Spawn("BehaviourTreeOwner: {autoStart: true, root: [StopPresentationGameTimeNode]}");
    RunFor(1.2f);
    EXPECT_FALSE(calendar->IsPresentationDaytimeOverriden());
    // The runs above add up to 5.8 seconds, and the game clock went on during the overrides: 0.25
    // + 1,565.8 / 2,400 is about 0.9024.
    EXPECT_NEAR(calendar->DaytimeForPresentation(), 0.9025f, 1e-3f);
}

TEST_F(Daytime, KeysBlendByTheHourAndTheLastOneTowardTheFirst) {
    ScriptableDaytimeEnvironmentSettings day;
    day.DaytimeSettings = {{{.SunIntensity = 3}, 6}, {{.SunIntensity = 0}, 18}};
    // Hour 12 is halfway between the keys at 6 and 18, which gives 1.5. After the last key the
    // blend reaches the first one at midnight, so hour 20 is 2 of 6 hours along and gives 3 * 2 /
    // 6 = 1. Before the first key its own value holds, so hour 3 gives 3.
    for (const auto& [hour, intensity] : {std::pair{3.0f, 3.0f}, {12, 1.5f}, {20, 1}})
        EXPECT_FLOAT_EQ(day.At(hour).SunIntensity, intensity) << hour;
    EXPECT_LT(Angle(day.SunRotationAt(0.5f), FromEuler({64, 10, 0})), 0.1f);
    // With a single key left there is nothing to blend with, and its value holds at any hour.
    day.DaytimeSettings.pop_back();
    EXPECT_FLOAT_EQ(day.At(20).SunIntensity, 3);
}

TEST_F(Daytime, WaterLanternsClockAndConditionsFollowTheHour) {
    const auto place = Spawn(R"(
        DaytimeActivator: [{HourRanges: [[20, 24], [0, 5]], Objects: [^Lantern]}]
        DaytimeWaterSkyBlend:
        MeshRenderer: {materials: [{asset: Material, shader: Water}]}
        Label:
        DaytimeDisplay: {_text: ^self}
        DaytimeDisplayCheat: {_daytimeDisplay: ^self}
        BehaviourTreeOwner:
          autoStart: true
          root:
            Repeat:
              - If: {condition: {DaytimeCondition: {InHourMin: 6, InHourMax: 18}}, then: [Set: {variable: $self.name, value: Day}], else: [Set: {variable: $self.name, value: Night}]}
        children: [name: Lantern])");
    struct Moment {
        float hour;
        bool isLit;
        float skyBlend;
        const char *clock, *name;
    };
    // The sky blend is 1 at noon and falls evenly to 0 at midnight: 7.5 is 4.5 hours away, so 1 -
    // 4.5 / 12 = 0.625. The value 12.999 shows that the clock cuts minutes off instead of rounding
    // up to 13:00. The hours 21 and 3 fall into the lantern's two ranges, one on either side of
    // midnight.
    for (const Moment& moment :
         {Moment{7.5f, false, 0.625f, "07:30", "Day"}, Moment{12.999f, false, 0.917f, "12:59", "Day"},
          Moment{21, true, 0.25f, "21:00", "Night"}, Moment{3, true, 0.25f, "03:00", "Night"}}) {
        ShowHour(moment.hour);
        EXPECT_EQ(place->Find("Lantern")->IsActiveSelf(), moment.isLit);
        EXPECT_NEAR(place->GetComponent<MeshRenderer>()->SharedMaterial()->GetFloat(ShaderProperty::kSkyBlend),
                    moment.skyBlend, 1e-3f);
        EXPECT_EQ(place->GetComponent<Label>()->Text(), moment.clock);
        EXPECT_EQ(place->Name(), moment.name);
    }
    // The console command exists once this has run. It hides the object that holds the display,
    // which here is `place` itself.
    place->GetComponent<DaytimeDisplayCheat>()->AddCheats();
    Global<Console>().Execute("ShowDaytime false");
    EXPECT_FALSE(place->IsActiveSelf());
}

TEST_F(Daytime, ATriggerFiresOnlyWhenItFindsTheDayAtItsHour) {
    const auto bell = Spawn(R"(
        StateMachineOwner:
          autoStart: true
          states:
            Waiting: {transitions: [{to: Rung, when: {DaytimeTriggerCondition: {InHour: 12}}}]}
            Rung: [Set: {variable: $self.name, value: Rung}])");
    ShowHour(11);
    // Both moves are instant, so no frame ever shows 12 and the machine must stay in Waiting.
    ShowHour(13);
    EXPECT_NE(bell->Name(), "Rung") << "a jump over the hour does not count";
    Spawn("DaytimeOverrideCheat: {_transitionDuration: 0}")
        ->GetComponent<DaytimeOverrideCheat>()
        ->DaytimeOverrideStart(12);
    // The override holds the time at 12, so the condition sees that hour when it is next checked.
    RunFor(0.2f);
    EXPECT_EQ(bell->Name(), "Rung");
}

}  // namespace
}  // namespace VEK::Pelora
