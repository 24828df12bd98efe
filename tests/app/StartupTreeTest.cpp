/*
 * Runs trees of startup steps built from text and checks the order in which they start, finish,
 * fail and report progress. Run() spawns a first and a final tree under one StartupInitializer and
 * lets a second pass; the steps write to the log, and Order() condenses the log into a short
 * string to compare. Fatal errors land in a recording service that the fixture puts in the
 * toolbox. FunnelLog writes to the same log, so funnel reports and steps appear in one sequence.
 */
#include <gmock/gmock.h>

#include "app/api/IErrorService.h"
#include "app/startup/StartupInitializer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "presentation/api/IInitialLoadingBar.h"
#include "support/game/ServiceTest.h"
#include "telemetry/api/IVekTrackingService.h"

namespace {

using namespace VEK::Pelora;
using testing::HasSubstr;

// Stands in for the error dialogs: questions are answered with yes at once, so no startup waits
// for a user, and fatal texts are kept in the order they arrive.
struct RecordingErrorService : Object, IErrorService {
    Task<bool> AskAsync(ErrorDialogProperties) override { co_return true; }
    void ShowFatalError(std::string text) override { fatal.push_back(std::move(text)); }
    std::vector<std::string> fatal;
};

/// Writes "Funnel <step> <postfix>" to the log for each funnel record, beside the test steps' lines.
struct FunnelLog : Object, IVekTrackingService, IVekTrackingEventFactory {
    struct Record : IVekTrackingEvent {
        bool Validate(std::string&) const override { return true; }
        std::string ToJson(bool) const override { return ""; }
    };

    void Initialize(Owned<IVekTrackingEventFactory>, const std::string&) override {}
    void Track(Owned<IVekTrackingEvent>) override {}
    void ApplyTrackingOverride(const TrackingOverrideConfig&) override {}
    // Being its own factory, the service sees each funnel event at the moment it is created.
    Ref<IVekTrackingEventFactory> EventFactory() override { return this; }
    void StartGameplayTracking() override {}
    void StartPerformanceMeasuring() override {}

    void SetClientFunnelPostFixForStart(std::string) override {}
    void SetClientFunnelPostFixForEnd(std::string) override {}
    void Initialize(int) override {}
    void Dispose() override {}
    Owned<IVekTrackingEvent> CreateClientFunnelEvent(const std::string& name,
                                                     ClientFunnelEventNamePostfix postfix) override {
        // The line is written on creation, since Track() ignores what it gets. The closing bracket
        // is the last character, which Order() relies on.
        LogInfo("Funnel " + name + (postfix == ClientFunnelEventNamePostfix::Start ? " [" : " ]"));
        return MakeOwned<Record>();
    }
    Owned<IVekTrackingEvent> CreateDeviceInformationEvent() override { return nullptr; }
    Owned<IVekTrackingEvent> CreateFeedbackEvent(VekTrackingFeedbackSource, const std::string&) override {
        return nullptr;
    }
    Owned<IVekTrackingEvent> CreatePerformanceMeasureEvent(const std::string&, const PerformanceMeasureData&,
                                                           const std::string&) override {
        return nullptr;
    }
    Owned<IVekTrackingEvent> CreateConnectionEvent(int) override { return nullptr; }
};

struct StartupTreeTest : Testing::ServiceTest {
    // The member's initializer has run by the time this body starts, so the service exists
    // although it is declared at the end of the struct.
    StartupTreeTest() { Toolbox::AddTool(errors); }

    // The text given becomes the children of First. Step 9 is the whole of the final tree, so "(9
    // 9)" in the order tells that the final tree was reached.
    Ref<StartupInitializer> Run(const std::string& firstTree) {
        const Ref<SceneObject> object = Spawn(
            "{StartupInitializer: {rootForInitializers: ^First, rootForFinalInitializers: ^Final}, children: ["
            "{name: First, children: " +
            firstTree + "}, {name: Final, TestSyncInitializer: {testId: 9}}]}");
        // Must outlast the simulated working times on the longest path through the tree, else the
        // order is cut off in the middle.
        RunFor(1);
        return object->GetComponent<StartupInitializer>();
    }

    /// "(1" where step 1 starts and "1)" where it ends; "a[" and "a]" where funnel step a is reported.
    std::string Order() const {
        std::string order;
        for (const std::string& line : Split(LogText(), '\n')) {
            // Takes just the last character of the line, so test ids have to be single digits: 12
            // would show as "(2".
            if (line.starts_with("Start ")) order += {'(', line.back(), ' '};
            if (line.starts_with("Finished ")) order += {line.back(), ')', ' '};
            // Cuts off the 7 characters of "Funnel " and the 2 of the ending: "Funnel a [" has 10
            // characters, so one is taken from index 7, and the bracket is put back, giving "a[".
            if (line.starts_with("Funnel ")) order += line.substr(7, line.size() - 9) + line.back() + ' ';
        }
        return order;
    }

    Owned<RecordingErrorService> errors = MakeOwned<RecordingErrorService>();
};

TEST_F(StartupTreeTest, RunsANodesStepsBeforeItsChildrenAndSiblingsSideBySide) {
    const Ref<StartupInitializer> startup = Run(R"([
        {TestAsyncInitializer: {testId: 2, simulatedWorkingTimeInSeconds: 0.3}, TestSyncInitializer: {testId: 1},
         TestAsyncInitializer#2: {testId: 3, simulatedWorkingTimeInSeconds: 0.1},
         children: [{TestSyncInitializer: {testId: 4}}]},
        {TestAsyncInitializer: {testId: 5, simulatedWorkingTimeInSeconds: 0.2}, TestSyncInitializer: {enabled: false}},
        {active: false, TestSyncInitializer: {testId: 6}}])");
    // Step 1 goes first although it is listed after step 2, because a node's synchronous steps
    // precede its asynchronous ones. Then 2, 3 and the sibling's 5 run together and end after 0.3,
    // 0.1 and 0.2 seconds. Step 4, a child, waits for both 2 and 3.
    EXPECT_EQ(Order(), "(1 1) (2 (3 (5 3) 5) 2) (4 4) (9 9) ");
    // Six steps count: 1, 2, 3, 4, 5 and 9. The disabled component and the inactive node's step 6
    // are left out. The current step starts at 1 and rises with each finished step, so it ends at
    // 7.
    EXPECT_EQ(std::pair(startup->CurrentProgressStep(), startup->TotalProgressSteps()), std::pair(7, 6));

    // Enabling it again begins a new run without a frame in between. Step 5 is the last of the
    // side by side steps to start, so its description is the one left standing.
    startup->SetEnabled(false);
    startup->SetEnabled(true);
    EXPECT_EQ(startup->CurrentDescription(), "TestAsyncInitializer No. 5");
}

TEST_F(StartupTreeTest, ASynchronousFailureSkipsItsSubtreeAndLetsTheRestGoOn) {
    Run(R"([{TestSyncInitializer: {testId: 1, isFailing: true}, TestAsyncInitializer: {testId: 2},
             children: [{TestSyncInitializer: {testId: 3}}]},
            {TestSyncInitializer: {testId: 4}}])");
    // The failing step 1 still logs its end. Its node's asynchronous step 2 and the child's step 3
    // never start, while the sibling's step 4 and the final tree do run.
    EXPECT_EQ(Order(), "(1 1) (4 4) (9 9) ");
    EXPECT_THAT(errors->fatal,
                testing::ElementsAre(" - TestSyncInitializer failed, because the isFailing flag was set to true!"));
    EXPECT_THAT(TakeErrors(), HasSubstr("isFailing"));
}

TEST_F(StartupTreeTest, AnAsynchronousFailureWaitsForItsNodeAndSkipsTheFinalTree) {
    Run(R"([{TestAsyncInitializer: {testId: 1, isFailing: true},
             TestAsyncInitializer#2: {testId: 2, simulatedWorkingTimeInSeconds: 0.1},
             children: [{TestSyncInitializer: {testId: 3}}]}])");
    // Step 2 was already under way when step 1 failed and is allowed to finish. After that neither
    // the child's step 3 nor the final step 9 starts, unlike after a synchronous failure.
    EXPECT_EQ(Order(), "(1 1) (2 2) ");
    EXPECT_EQ(errors->fatal.size(), 1u);
    EXPECT_THAT(TakeErrors(), HasSubstr("isFailing"));
}

TEST_F(StartupTreeTest, FunnelStepsAreReportedAroundTheirRunInTheTreesOrder) {
    // Has to be in the toolbox before Run(), as the steps report while the tree is running.
    Toolbox::AddTool(MakeOwned<FunnelLog>());
    Run(R"([{CreateEcsWorldsInitializer: {_clientFunnelTrackingStep: e}, TestSyncInitializer: {testId: 1},
             TestAsyncInitializer: {testId: 2, simulatedWorkingTimeInSeconds: 0.1},
             SetBackgroundInitializer: {_clientFunnelTrackingStep: b},
             children: [{SetBackgroundInitializer: {_clientFunnelTrackingStep: c}, TestSyncInitializer: {testId: 3}}]}])");
    // Step e is synchronous and keeps its place before step 1. Steps b and c belong to the
    // asynchronous ones: b falls between the start and the end of step 2, and c comes after step 3
    // although it is listed before it.
    EXPECT_EQ(Order(), "e[ e] (1 1) (2 b[ b] 2) (3 3) c[ c] (9 9) ");
}

TEST_F(StartupTreeTest, TheFrameRateStepAsksForSixtyFramesAtEveryVerticalSync) {
    // Both values start out different from the expected ones, so the test can't pass on leftovers.
    Application::Get().verticalSyncCount = 0;
    Application::Get().targetFrameRate = -1;
    EXPECT_EQ(Spawn("TargetFpsInitializer:")->GetComponent<ISyncInitializer>()->Initialize(), "");
    EXPECT_EQ(Application::Get().verticalSyncCount, 1);
    EXPECT_EQ(Application::Get().targetFrameRate, 60);
}

TEST_F(StartupTreeTest, TheBarShowsItsShareOfTheCountedStepsOnceForEachChange) {
    // Keeps each reported value, so that repeated reports of an unchanged progress would show up
    // as extra entries.
    struct Bar : Component, IInitialLoadingBar {
        void SetProgress(float progress) override { shown.push_back(progress); }
        void SetProgressDescription(const std::string&) override {}
        std::vector<float> shown;
    };
    // The progress component below gets no reference to this bar; the tag is what marks the object
    // as the loading bar.
    const Ref<Bar> bar = Spawn("{tag: LoadingBar}")->AddComponent<Bar>();
    std::string children;
    // The nine children take equally long and so finish together, which moves the progress from
    // step 2 to step 11 in one go.
    for (int child = 0; child < 9; ++child) children += "{TestAsyncInitializer: {simulatedWorkingTimeInSeconds: 0.2}},";
    Spawn(
        "{StartupInitializer: , StartupProgressBar: {_loadingBarShare: [0.5, 1], _startupInitializer: ^self},"
        " TestAsyncInitializer: {simulatedWorkingTimeInSeconds: 0.1}, children: [" +
        children + "]}");
    RunFor(1);
    // After the leading 0, each value is 0.5 + 0.5 * step / 10, for one step in the root and nine
    // in the children: 0.55 at step 1, 0.6 at step 2 and 1.05 at step 11, one past the total.
    EXPECT_THAT(bar->shown, testing::Pointwise(testing::FloatEq(), {0.0f, 0.55f, 0.6f, 1.05f}));
}

TEST_F(StartupTreeTest, ThePackerNumbersFunnelSteps) {
    AddContent({{"tree.yaml", R"(
        template:
          StartupInitializer: {_prefixNameForThisInitializer: P}
          children:
            - {FirebaseInitializer: X, children: [{FirebaseInitializer: P_3_1_W}]}
            - {FirebaseInitializer: P_2_Y}
            - {FirebaseInitializer: P_7_Z})"}});
    std::string names;
    for (const auto& step : Load("tree")->GetComponentsInChildren<IClientFunnelTrackingStep>())
        names += step->ClientFunnelTrackingStep() + " ";
    // The number comes from the position in the tree, and one already in the name is replaced:
    // P_7_Z is the third child and becomes P_3_Z, and P_3_1_W, the first child of the first,
    // becomes P_1_1_W.
    EXPECT_EQ(names, "P_1_X P_1_1_W P_2_Y P_3_Z ");
    // Preparing the loaded tree again finds nothing to change, so the numbering is stable when
    // repeated.
    EXPECT_EQ(Load("tree")->GetComponent<StartupInitializer>()->OnPrepareAsset(),
              PrepareAssetResult::AssetWasAlreadyPrepared);
}

}  // namespace
