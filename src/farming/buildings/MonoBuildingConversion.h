#pragma once

#include <optional>

#include "app/api/Pelora.h"
#include "engine/entities/Conversion.h"
#include "engine/scene/Component.h"

namespace Engine {
class GraphOwner;
}  // namespace Engine

namespace VEK::Pelora {

/// On a building's entity. Every building starts locked, and only the server's records unlock it.
struct Building {
    int BalancingId = 0;
    bool IsUnlocked = false;
};

struct BuildingFeature {
    static void Describe(Type<BuildingFeature>& type);

    int BalancingId = 0;
    /// From 1.
    int Level = 0;
};

/// A building as it is placed in a scene: its models, and the levels of its features.
class MonoBuildingConversion : public Component, public IConversionStep {
public:
    static void Describe(Type<MonoBuildingConversion>& type);

    int BuildingId() const { return _buildingId; }
    const std::string& LockedModelRef() const { return _lockedModelRef; }
    /// The locked model when there is no other.
    const std::string& UnlockedModelRef() const {
        return _unlockedModelRefs.empty() ? _lockedModelRef : _unlockedModelRefs.front();
    }

    const std::vector<BuildingFeature>& AllFeatures() const { return _features; }
    std::optional<BuildingFeature> FindFeature(int featureBalancingId) const;
    void SetOrReplaceFeature(BuildingFeature feature);

    void PlayUpgradeAnimation();
    void Convert(Entity entity, EntityWorld& world) override;

private:
    int _buildingId = 0;
    std::vector<BuildingFeature> _features;
    std::string _lockedModelRef;
    std::vector<std::string> _unlockedModelRefs;
    Ref<GraphOwner> _runGraphWhenUpgraded;
    bool _shouldEnableGraphBeforeRun = true;
};

}  // namespace VEK::Pelora
