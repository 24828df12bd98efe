/*
 * Takes a player through a conversation: enters the game at a chosen task, starts a talk by name,
 * taps through its lines, picks options and walks off afterwards. EnterAtTask comes before Start,
 * and Choose reads on by itself, so tests can go from choice to choice without a wait in between.
 * Objects and services are looked up on each call, so the fixture keeps no state of its own.
 */
#pragma once

#include <gmock/gmock.h>

#include "SampleWorld.h"
#include "dialogue/api/IConversationService.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/conversations/ConversationTree.h"
#include "engine/assets/BundleFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "support/game/GameTest.h"

namespace VEK::Pelora {

class ConversationTest : public Testing::GameTest {
protected:
    /// With every earlier quest done.
    void EnterAtTask(int taskId, int honey = 0) {
        // Task 203 opens quest 2 at that task and marks quest 1 as finished.
        EnterGame([=](Player& player) {
            player.openQuests = {{taskId / 100, {taskId}}};
            for (int quest = 1; quest < taskId / 100; ++quest) player.finishedQuests.insert(quest);
            player.items[kHoney] = honey;
        });
    }

    static Ref<IConversationService> Conversations() { return Toolbox::Get<IConversationService>(); }
    static bool IsOn(const std::string& name) {
        const auto object = Scenes::Get().FindObject(name);
        return object && object->IsActiveInHierarchy();
    }
    static bool IsTaskActive(int taskId) { return Toolbox::Get<IQuestService>()->GetQuestTaskInfo(taskId).IsActive; }
    static std::string Line() { return Scenes::Get().FindObject("Box/Line")->GetComponent<Label>()->Text(); }

    void Start(const std::string& name) {
        Await(Conversations()->StartConversationAsync(GuidOf("conversations/" + name)));
    }
    void Tap() { hands.Click(Vector2(400, 500)); }

    /// Taps through lines until a choice, the reward dialog or the end.
    void ReadOn() {
        WaitFor(
            "the end of the lines",
            [this] {
                if (IsOn("Choices/Choice") || IsOn("AcceptRewards") || !Conversations()->GetConversationTree())
                    return true;
                if (IsOn("MoreArrow")) Tap();
                return false;
            },
            60);
    }

    void Choose(int position) {
        ReadOn();
        Step(2);
        // Positions count from zero, in the order of the children under Choices.
        hands.Click(*Ui::ScreenPositionOf(WaitForObject("Choices")->Child(position)));
        Step(5);
    }

    /// The world takes clicks again.
    void ExpectToWalk() {
        WaitFor("the dialog to close", [] { return !IsOn("ConversationDialog"); });
        const Vector3 before = PlayerPosition();
        ClickWorld(before + Vector3(0, 0, -4));
        RunFor(1);
        // The click lies four units off; having covered more than one of them after a second is
        // enough to count as walking.
        EXPECT_GT(glm::distance(before, PlayerPosition()), 1);
    }
};

}  // namespace VEK::Pelora
