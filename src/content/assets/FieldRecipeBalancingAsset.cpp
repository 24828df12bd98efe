/*
 * Gives a field recipe its plant models for each stage of growth, together with its collect
 * animation and sounds. Three lists cover the life of a plant: just planted, growing (one entry
 * for each step) and fully grown. GetModelGuidForStage picks from them, and IsAssetValid makes
 * sure that each has a model to pick.
 */
#include "content/api/FieldRecipeBalancingAsset.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"

namespace VEK::Pelora::Balancing {

void FieldRecipeBalancingAsset::Describe(Type<FieldRecipeBalancingAsset>& type) {
    type.Base<ABalancingAsset>()
        .GuidField<SceneObject>("_justPlantedModelRef", &FieldRecipeBalancingAsset::_justPlantedModelRef)
        .Field("_plantGrowingModelRef", &FieldRecipeBalancingAsset::_plantGrowingModelRef)
        .GuidField<SceneObject>("_plantGrownModelRef", &FieldRecipeBalancingAsset::_plantGrownModelRef)
        .GuidField<AnimationClip>("_collectAnimationClipRef", &FieldRecipeBalancingAsset::_collectAnimationClipRef)
        .Field("_collectSounds", &FieldRecipeBalancingAsset::_collectSounds)
        .Check(&FieldRecipeBalancingAsset::Validate);
}

Owned<FieldRecipeBalancingAsset> FieldRecipeBalancingAsset::Create(int id, std::string collectAnimationClipRef) {
    auto asset = MakeOwned<FieldRecipeBalancingAsset>();
    asset->_id = id;
    asset->_collectAnimationClipRef = std::move(collectAnimationClipRef);
    return asset;
}

Task<Ref<AnimationClip>> FieldRecipeBalancingAsset::GetCollectAnimationAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<AnimationClip>(assetsLoader, _collectAnimationClipRef);
}

void FieldRecipeBalancingAsset::PlantModelVariations::Describe(Type<PlantModelVariations>& type) {
    type.GuidField<SceneObject>("ModelVariants", &PlantModelVariations::ModelVariants).Shorthand("ModelVariants");
}

// Returns a reference into the asset's own lists, so it is good only while the asset lives.
const std::string& FieldRecipeBalancingAsset::GetModelGuidForStage(int stage, int variation) const {
    // Stage 0 or less is just planted, the last stage and beyond is grown, and those between index
    // the growing list from 0. If GetStageCount gives 5, stages 1 to 3 read growing entries 0 to
    // 2, and 4 is grown. The count must therefore not exceed the growing entries by more than two.
    const std::vector<std::string>& variants =
        stage <= 0                    ? _justPlantedModelRef
        : stage < GetStageCount() - 1 ? _plantGrowingModelRef[static_cast<std::size_t>(stage) - 1].ModelVariants
                                      : _plantGrownModelRef;
    // Has to come before the next line, where an empty list would mean a remainder by zero.
    if (variants.empty()) throw std::out_of_range(Name() + " has no model for stage " + std::to_string(stage));
    // Wraps round, so a caller may pass a variation without knowing how many there are: 7 with
    // three variants gives index 1.
    return variants[static_cast<std::size_t>(variation) % variants.size()];
}

bool FieldRecipeBalancingAsset::IsAssetValid(std::string& errorEncountered) {
    errorEncountered.clear();
    if (_justPlantedModelRef.empty()) errorEncountered += "Missing at least one model when planted.\n";
    const bool hasEmptyStage =
        std::ranges::any_of(_plantGrowingModelRef, [](const auto& stage) { return stage.ModelVariants.empty(); });
    // Both tests are needed, since any_of is false for an empty list.
    if (_plantGrowingModelRef.empty() || hasEmptyStage)
        errorEncountered +=
            "Missing at least one model when growing: give _plantGrowingModelRef a stage for each step of growth, "
            "each with one or more models, as in _plantGrowingModelRef: [ModelVariants: [!guid "
            "farming/fields/plants#pumpkin1]]\n";
    if (_plantGrownModelRef.empty()) errorEncountered += "Missing at least one model when fully grown.\n";
    return errorEncountered.empty();
}

}  // namespace VEK::Pelora::Balancing
