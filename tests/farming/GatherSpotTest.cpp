/*
 * Checks that several loads of one gather spot's model that end together leave a single model. A
 * wrapper around the real asset service holds back each asynchronous request while its flag is
 * set, so the test can repeat the plan before a load ends. The fixture registers the wrapper
 * before it adds the spot.
 */
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "engine/core/Waits.h"
#include "farming/gathering/GatheringResource.h"
#include "farming/gathering/MonoGatherSpot.h"
#include "support/game/MeadowTest.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {
namespace {

constexpr const char* kResources = R"(
assets:
  mapping: {asset: BalancingAssetMappingService, bake: all}
  honey: {asset: ResourceBalancingAsset, _id: 1, _worldVisualTemplateRef: !guid hive}
)";

/// Holds every resource's presentation back until it is let through, as a slow disk would.
class HeldBackResources final : public Object, public IBalancingAssetMappingService {
public:
    explicit HeldBackResources(Ref<IBalancingAssetMappingService> resources) : _resources(std::move(resources)) {}

    Task<Ref<ConstantAssetMap>> GetConstantAssetMap() override { return _resources->GetConstantAssetMap(); }
    Ref<ConstantAssetMap> TryGetCachedConstantAssetMap() override { return _resources->TryGetCachedConstantAssetMap(); }

    bool isHeld = true;

private:
    // The flag is looked at again on each frame, so all waiting requests can go on once it clears.
    // The wanted type is ignored, and each request is passed on as one for a
    // ResourceBalancingAsset.
    Task<Ref<Object>> GetAssetAsync(WantedType, int id) override {
        while (isHeld) co_await NextFrame();
        co_return co_await _resources->GetAssetOfTypeAsync<ResourceBalancingAsset>(id);
    }
    // Reports nothing as cached, so that a caller cannot get round the held requests.
    Ref<Object> FindCachedAsset(const std::type_info&, int) override { return nullptr; }

    Ref<IBalancingAssetMappingService> _resources;
};

class GatherSpotTest : public Testing::MeadowTest {
protected:
    GatherSpotTest() {
        InstallContent({{"resources.yaml", kResources}, {"hive.yaml", "template: {name: Hive, GatheringResource: }"}});
        resources = MakeOwned<HeldBackResources>(
            Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<DataAsset>(GuidOf("resources#mapping")))
                .As<IBalancingAssetMappingService>());
        Toolbox::AddTool(resources);
        spot = AddSpot(1, {0, 0, 5}, "", "MonoGatherSpot: {_gatherSpotId: 1}");
    }

    /// As the gathering service writes a plan: the next frame finds it.
    void Fill(int resourceId) {
        const Entity entity = EntityOf(spot);
        // Has to be read before the Add below, after which the entity has the component in either
        // case. Only a repeated plan is marked as Updated.
        const bool wasFilled = world->Has<FilledGatheringSpot>(entity);
        world->Add(entity, FilledGatheringSpot{resourceId, 1});
        if (wasFilled) world->Add<Updated>(entity);
    }

    std::vector<std::string> Models() const {
        std::vector<std::string> names;
        for (const auto& model : spot->GetComponentsInChildren<GatheringResource>()) names.push_back(model->Name());
        return names;
    }

    Owned<HeldBackResources> resources;
    Ref<SceneObject> spot;
};

TEST_F(GatherSpotTest, LoadsThatEndTogetherShowOneModel) {
    // Each repeat of the plan drops the loading mark, and the frame after starts another load.
    Fill(1);
    // With the first plan this makes four, all written while the service still holds its answers.
    for (int repeat = 0; repeat < 3; ++repeat) {
        Step(2);
        Fill(1);
    }
    Step(2);
    resources->isHeld = false;
    Step(5);
    // Comparing the whole list catches a missing model as well as a second one.
    EXPECT_EQ(Models(), std::vector<std::string>{"Hive"});
}

}  // namespace
}  // namespace VEK::Pelora
