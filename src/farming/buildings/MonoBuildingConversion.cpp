/*
 * Describes a placed building's fields for content, keeps its list of feature levels and turns the
 * placement into an entity. Convert supplies the Building record that holds the lock state, while
 * the models and feature levels stay on the component.
 */
#include "farming/buildings/MonoBuildingConversion.h"

#include <algorithm>

#include "content/api/BalancingDataContainer.h"
#include "engine/core/Type.h"
#include "engine/entities/EntityWorld.h"
#include "engine/graphs/GraphOwner.h"

namespace VEK::Pelora {

void BuildingFeature::Describe(Type<BuildingFeature>& type) {
    type.Field("BalancingId", &BuildingFeature::BalancingId)
        .Field("Level", &BuildingFeature::Level)
        .Check([](const BuildingFeature& feature, ContentCheck& check) {
            RequireRowIfWritten<buildingFeatureType>(check, feature.BalancingId);
        });
}

void MonoBuildingConversion::Describe(Type<MonoBuildingConversion>& type) {
    type.Field("_buildingId", &MonoBuildingConversion::_buildingId)
        .Field("_features", &MonoBuildingConversion::_features)
        .Field("_lockedModelRef", &MonoBuildingConversion::_lockedModelRef)
        .Field("_unlockedModelRefs", &MonoBuildingConversion::_unlockedModelRefs)
        .Field("_runGraphWhenUpgraded", &MonoBuildingConversion::_runGraphWhenUpgraded)
        .Field("_shouldEnableGraphBeforeRun", &MonoBuildingConversion::_shouldEnableGraphBeforeRun)
        .Check([](const MonoBuildingConversion& conversion, ContentCheck& check) {
            RequireRowIfWritten<buildingType>(check, conversion._buildingId);
        });
}

// Returns a copy, so changing the result leaves the building as it was; a new level has to go
// through SetOrReplaceFeature. An unknown id gives an empty optional.
std::optional<BuildingFeature> MonoBuildingConversion::FindFeature(int featureBalancingId) const {
    const auto found = std::ranges::find(_features, featureBalancingId, &BuildingFeature::BalancingId);
    return found == _features.end() ? std::nullopt : std::optional(*found);
}

// Matches by BalancingId alone. With feature 7 at level 1 in the list, passing 7 at level 2
// overwrites that entry in place, while an unlisted id is appended.
void MonoBuildingConversion::SetOrReplaceFeature(BuildingFeature feature) {
    const auto found = std::ranges::find(_features, feature.BalancingId, &BuildingFeature::BalancingId);
    if (found == _features.end()) return _features.push_back(feature);
    *found = feature;
}

// Does nothing for a building without a graph.
void MonoBuildingConversion::PlayUpgradeAnimation() {
    if (!_runGraphWhenUpgraded) return;
    if (_shouldEnableGraphBeforeRun) _runGraphWhenUpgraded->GetSceneObject()->SetActive(true);
    _runGraphWhenUpgraded->RestartBehaviour();
}

// IsUnlocked keeps its default of false, so the first model chosen is the locked one.
void MonoBuildingConversion::Convert(Entity entity, EntityWorld& world) {
    world.Add(entity, Building{.BalancingId = _buildingId});
}

}  // namespace VEK::Pelora
