#pragma once

#include "engine/entities/Conversion.h"
#include "farming/api/InteractableId.h"

namespace VEK::Pelora {

/// Marks the object under which spot ids are handed out.
class InteractableSpotIdGeneratorRoot : public Component {};

/// Something that the player can tap. The actions that it offers are components on its object or below it.
/// While it is disabled, taps reach the ground behind it.
class MonoInteractableSpot : public Component, public IConversionStep {
public:
    static void Describe(Type<MonoInteractableSpot>& type);

    int SpotId() const { return _spotId->Id(); }
    bool NeedsToBeNearby() const { return _needsToBeNearby; }
    float StoppingDistance() const { return _stoppingDistance; }
    /// The square of the distance within which the player is in range.
    float InteractionDistanceSqrt() const { return _interactionDistance * _interactionDistance; }
    void UpdateInteractionDistance(float distance) { _interactionDistance = distance; }

    bool SkipWocMenuIfOnlyOneAction() const { return _skipWocMenuIfOnlyOneAction; }
    const std::string& WocMenuTemplate() const { return _WocMenuTemplate; }
    Ref<SceneObject> WocMenuAnchor() const { return _useCustomWocMenuAnchor ? _customWocMenuAnchor : GetSceneObject(); }

    /// Where the player may stand, as of the first call; its own position when no points are set.
    const std::vector<Vector3>& PlayerDestinationPoints();

    void Convert(Entity entity, EntityWorld& world) override;

    // For whoever checks content.
    bool IsSpotIdEmpty() const { return !_spotId; }
    const Ref<InteractableId>& SpotIdAsset() const { return _spotId; }
    bool IsNotInteractableLayer() const;
    bool ShouldShowIdGeneratorParentMissingError() const;

private:
    bool _needsToBeNearby = true;
    float _interactionDistance = 2;
    float _stoppingDistance = 2;
    bool _skipWocMenuIfOnlyOneAction = false;
    std::vector<Ref<SceneObject>> _playerDestinationPoints;
    std::string _WocMenuTemplate;
    bool _useCustomWocMenuAnchor = false;
    Ref<SceneObject> _customWocMenuAnchor;
    Ref<InteractableId> _spotId;
    std::vector<Vector3> _destinationPositions;
};

}  // namespace VEK::Pelora
