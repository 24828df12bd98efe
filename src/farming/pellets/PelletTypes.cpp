/*
 * Offers reward pellets to behaviour graphs and registers the pellet types. One node drops a given
 * list of items at an object and ends; the other keeps dropping random ones for testing. Both go
 * through the toolbox's pellet service and do not wait for the flights.
 */
#include "app/api/Toolbox.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/ActionNode.h"
#include "farming/pellets/RewardPelletService.h"

namespace VEK::Pelora {
namespace {

class DropResourcePelletsNode : public ActionNode {
public:
    static void Describe(Type<DropResourcePelletsNode>& type) {
        type.Field("InItemDifferences", &DropResourcePelletsNode::InItemDifferences)
            .Field("InTransformWhereToDrop", &DropResourcePelletsNode::InTransformWhereToDrop);
    }
    std::string Info() const override { return fmt::format("Drop item pellets from {}", InTransformWhereToDrop); }

    Parameter<std::vector<InventoryItemDifference>> InItemDifferences;
    Parameter<Ref<SceneObject>> InTransformWhereToDrop;

private:
    void OnExecute() override {
        Toolbox::Get<IRewardPelletService>()->SpawnItemDifferences(InItemDifferences.Get(),
                                                                   InTransformWhereToDrop->Position());
        // Ends in the same call that asks for the pellets, so the graph moves on while they are
        // still being loaded and spawned.
        EndAction(true);
    }
};

/// For trying pellets out: drops random ones at its agent, for ever.
class RewardTestSpawnerNode : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<RewardTestSpawnerNode>& type) {
        type.Field("SpawnTime", &RewardTestSpawnerNode::SpawnTime)
            .Field("SpawnMin", &RewardTestSpawnerNode::SpawnMin)
            .Field("SpawnMax", &RewardTestSpawnerNode::SpawnMax);
    }

    Parameter<float> SpawnTime;
    Parameter<int> SpawnMin;
    Parameter<int> SpawnMax;

private:
    // The first drop comes after one full interval, not at once.
    void OnExecute() override { _nextSpawnTime = SpawnTime.Get(); }

    void OnUpdate() override {
        if (ElapsedTime() <= _nextSpawnTime) return;
        // Counted from now and not from the missed time, so a long frame causes one drop and no
        // burst to catch up. The interval is read afresh for each drop.
        _nextSpawnTime = ElapsedTime() + SpawnTime.Get();
        std::vector<InventoryItemDifference> differences;
        for (int count = Random::Range(SpawnMin.Get(), SpawnMax.Get()); count > 0; --count)
            differences.push_back({Random::Range(1, 10), Random::Range(1, 20)});
        Toolbox::Get<IRewardPelletService>()->SpawnItemDifferences(differences, Agent()->Position());
    }

    float _nextSpawnTime = 0;
};

}  // namespace

void RegisterPelletTypes(TypeRegistry& types) {
    types.Add<DropResourcePelletsNode, RewardTestSpawnerNode, RewardPelletService, RewardPellet>();
}

}  // namespace VEK::Pelora
