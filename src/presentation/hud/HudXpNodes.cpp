/*
 * Supplies the graph nodes through which a graph feeds XP changes to a HudXpPanel. A
 * LevelDifference comes either from an UpdateXpEvent or from the player service,
 * ReadLevelDifferenceNode splits it into plain numbers, and SetHudXpPanelAction takes such numbers
 * to the panel. AnimateHudXpPanelAction has to run after the set action, because it moves the bar
 * between the amounts stored there. The action nodes end inside OnExecute().
 */
#include "app/api/Toolbox.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/ActionNode.h"
#include "presentation/api/AEventCondition.h"
#include "presentation/api/UpdateXpEvent.h"
#include "presentation/hud/HudXpPanel.h"
#include "presentation/nodes/UiNodeFamilies.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {
namespace {

class EventListenUpdateXpEventNode : public AEventCondition {
public:
    static void Describe(Type<EventListenUpdateXpEventNode>& type) {
        type.Field("OutLevelDifference", &EventListenUpdateXpEventNode::OutLevelDifference)
            .Field("OutAnimateSeconds", &EventListenUpdateXpEventNode::OutAnimateSeconds)
            .Field("OutFromWhereToSpawnPellets", &EventListenUpdateXpEventNode::OutFromWhereToSpawnPellets);
    }

    Output<LevelDifference> OutLevelDifference;
    Output<float> OutAnimateSeconds;
    // When this is empty and is passed on to AnimateHudXpPanelAction, the bar fills without
    // pellets.
    Output<Ref<SceneObject>> OutFromWhereToSpawnPellets;

private:
    // Must name the type that Receive() casts to, so change both together.
    const std::type_info& EventType() const override { return typeid(UpdateXpEvent); }

    bool Receive(const Owned<IGameEvent>& event) override {
        const Owned<UpdateXpEvent> update = event.As<UpdateXpEvent>();
        OutLevelDifference.Set(update->LevelDifference);
        OutAnimateSeconds.Set(update->TimeToAnimate);
        OutFromWhereToSpawnPellets.Set(update->SourceTransformOfXp);
        return true;
    }
};

/// Where the player stands now. No event tells that to a HUD that has just opened.
class GetPlayerLevelNode : public ActionNode {
public:
    static void Describe(Type<GetPlayerLevelNode>& type) {
        type.Field("OutLevel", &GetPlayerLevelNode::OutLevel)
            .Field("OutLevelDifference", &GetPlayerLevelNode::OutLevelDifference);
    }

    Output<int> OutLevel;
    Output<LevelDifference> OutLevelDifference;

private:
    void OnExecute() override {
        // Both outputs come from one reading, so the level and the XP numbers belong together.
        const LevelDifference standing = Toolbox::Get<IPlayerService>()->Standing();
        OutLevel.Set(standing.CurrentLevel);
        OutLevelDifference.Set(standing);
        EndAction(true);
    }
};

class ReadLevelDifferenceNode : public ActionNode {
public:
    static void Describe(Type<ReadLevelDifferenceNode>& type) {
        type.Field("InLevelDifference", &ReadLevelDifferenceNode::InLevelDifference)
            .Field("OutLevelMinXp", &ReadLevelDifferenceNode::OutLevelMinXp)
            .Field("OutLevelMaxXp", &ReadLevelDifferenceNode::OutLevelMaxXp)
            .Field("OutLevelCurrentXp", &ReadLevelDifferenceNode::OutLevelCurrentXp)
            .Field("OutXpGain", &ReadLevelDifferenceNode::OutXpGain);
    }

    Parameter<LevelDifference> InLevelDifference;
    Output<std::int64_t> OutLevelMinXp;
    Output<std::int64_t> OutLevelMaxXp;
    Output<std::int64_t> OutLevelCurrentXp;
    Output<std::int64_t> OutXpGain;

private:
    void OnExecute() override {
        const LevelDifference difference = InLevelDifference.Get();
        OutLevelMinXp.Set(difference.LevelMinXp);
        // Passed on as it is: a maximum of 0 or less stands for the last level, and
        // HudXpPanel::SetXpValue() deals with it.
        OutLevelMaxXp.Set(difference.LevelMaxXp);
        OutLevelCurrentXp.Set(difference.LevelCurrentXp);
        OutXpGain.Set(difference.XpGain);
        EndAction(true);
    }
};

// Puts the bar where it was before the gain. With a new value of 130, a gain of 30, a minimum of 0
// and a maximum of 200, the panel shows 100 and keeps 130 as its target.
class SetHudXpPanelAction : public ActionNodeOn<HudXpPanel> {
public:
    static void Describe(Type<SetHudXpPanelAction>& type) {
        type.Field("NewXpValue", &SetHudXpPanelAction::NewXpValue)
            .Field("XpGain", &SetHudXpPanelAction::XpGain)
            .Field("MinXpValue", &SetHudXpPanelAction::MinXpValue)
            .Field("MaxXpValue", &SetHudXpPanelAction::MaxXpValue);
    }

    Parameter<std::int64_t> NewXpValue;
    Parameter<std::int64_t> XpGain;
    Parameter<std::int64_t> MinXpValue;
    Parameter<std::int64_t> MaxXpValue;

private:
    void OnExecute() override {
        // All four are the same integer type, so a swapped order would still compile.
        Agent()->SetXpValue(NewXpValue.Get(), XpGain.Get(), MinXpValue.Get(), MaxXpValue.Get());
        EndAction(true);
    }
};

class AnimateHudXpPanelAction : public ActionNodeOn<HudXpPanel> {
public:
    static void Describe(Type<AnimateHudXpPanelAction>& type) {
        type.Field("FillTime", &AnimateHudXpPanelAction::FillTime)
            .Field("SourceTransform", &AnimateHudXpPanelAction::SourceTransform);
    }

    Parameter<float> FillTime;
    Parameter<Ref<SceneObject>> SourceTransform;

private:
    void OnExecute() override {
        Agent()->AnimateFillBar(FillTime.Get(), SourceTransform.Get());
        // Does not wait for the tweens, so the graph can go on while the bar is still moving.
        EndAction(true);
    }
};

}  // namespace

// The node types cannot be named outside this source file, so a new one has to be added here to be
// registered.
void RegisterHudXpNodes(TypeRegistry& types) {
    types.Add<EventListenUpdateXpEventNode, GetPlayerLevelNode, ReadLevelDifferenceNode, SetHudXpPanelAction,
              AnimateHudXpPanelAction>();
}

}  // namespace VEK::Pelora
