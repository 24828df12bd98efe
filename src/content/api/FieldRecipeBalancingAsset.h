#pragma once

#include "app/api/AssetCallbacks.h"
#include "content/api/ABalancingAsset.h"
#include "world/api/AnimationEvents.h"

namespace Engine {
class AnimationClip;
}

namespace VEK::Pelora::Balancing {

/// A crop: its models from sown to ripe, and how it is harvested.
class FieldRecipeBalancingAsset : public ABalancingAsset, public IValidateAssetCallbackReceiver {
public:
    struct PlantModelVariations {
        static void Describe(Type<PlantModelVariations>& type);

        std::vector<std::string> ModelVariants;
    };

    static void Describe(Type<FieldRecipeBalancingAsset>& type);
    static Owned<FieldRecipeBalancingAsset> Create(int id, std::string collectAnimationClipRef);

    const std::type_info& RecordClass() const override { return typeid(fieldRecipeType); }

    const std::vector<AnimationEventAudio>& CollectSounds() const { return _collectSounds; }

    Task<Ref<AnimationClip>> GetCollectAnimationAsync(const Ref<IAssetsLoader>& assetsLoader);

    /// Stage 0 is just planted, and the last is fully grown.
    int GetStageCount() const { return static_cast<int>(_plantGrowingModelRef.size()) + 2; }
    /// Any stage past the last is the last, and `variation` wraps round.
    const std::string& GetModelGuidForStage(int stage, int variation) const;

    bool IsAssetValid(std::string& errorEncountered) override;

private:
    std::vector<std::string> _justPlantedModelRef;
    /// One entry for each stage between sown and grown.
    std::vector<PlantModelVariations> _plantGrowingModelRef;
    std::vector<std::string> _plantGrownModelRef;
    std::string _collectAnimationClipRef;
    std::vector<AnimationEventAudio> _collectSounds;
};

}  // namespace VEK::Pelora::Balancing
