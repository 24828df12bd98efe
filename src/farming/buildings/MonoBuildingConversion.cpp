#include "farming/buildings/MonoBuildingConversion.h"

#include <algorithm>

#include "content/api/BalancingDataContainer.h"
#include "content/api/BalancingRecords.h"
#include "engine/core/Type.h"
#include "engine/entities/EntityWorld.h"
#include "engine/graphs/GraphOwner.h"

namespace VEK::Pelora {

void BuildingFeature::Describe(Type<BuildingFeature>& type) {
    type.Field("BalancingId", &BuildingFeature::BalancingId).Field("Level", &BuildingFeature::Level);
}

void MonoBuildingConversion::Describe(Type<MonoBuildingConversion>& type) {
    type.Field("_buildingId", &MonoBuildingConversion::_buildingId)
        .Field("_features", &MonoBuildingConversion::_features)
        .Field("_lockedModelRef", &MonoBuildingConversion::_lockedModelRef)
        .Field("_unlockedModelRefs", &MonoBuildingConversion::_unlockedModelRefs)
        .Field("_runGraphWhenUpgraded", &MonoBuildingConversion::_runGraphWhenUpgraded)
        .Field("_shouldEnableGraphBeforeRun", &MonoBuildingConversion::_shouldEnableGraphBeforeRun)
        .Check([](const MonoBuildingConversion& building, const ContentCheck& check) {
            // The building's actions and dialogs look its record and presentation up by these ids.
            Balancing::BalancingDataContainer::RefuseUnknownRow<buildingType>(check, building._buildingId);
            for (const BuildingFeature& feature : building._features) {
                Balancing::BalancingDataContainer::RefuseUnknownRow<buildingFeatureType>(check, feature.BalancingId);
            }
        });
}

std::optional<BuildingFeature> MonoBuildingConversion::FindFeature(int featureBalancingId) const {
    const auto found = std::ranges::find(_features, featureBalancingId, &BuildingFeature::BalancingId);
    return found == _features.end() ? std::nullopt : std::optional(*found);
}

void MonoBuildingConversion::SetOrReplaceFeature(BuildingFeature feature) {
    const auto found = std::ranges::find(_features, feature.BalancingId, &BuildingFeature::BalancingId);
    if (found == _features.end()) return _features.push_back(feature);
    *found = feature;
}

void MonoBuildingConversion::PlayUpgradeAnimation() {
    if (!_runGraphWhenUpgraded) return;
    if (_shouldEnableGraphBeforeRun) _runGraphWhenUpgraded->GetSceneObject()->SetActive(true);
    _runGraphWhenUpgraded->RestartBehaviour();
}

void MonoBuildingConversion::Convert(Entity entity, EntityWorld& world) {
    world.Add(entity, Building{.BalancingId = _buildingId});
}

}  // namespace VEK::Pelora
