/*
 * Registers itself for updates on being enabled, keeps the last measured nearness, and lets others
 * read it or listen for changes.
 */
#pragma once

#include "app/api/IUpdateService.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// Tells when the player's character comes near its object, and when it leaves.
class ProximityToPlayer : public Component, public IUpdateCallback {
public:
    static void Describe(Type<ProximityToPlayer>& type);

    bool IsInProximity() const { return _isInProximity; }
    void OnUpdate(float deltaTime) override;

    Signal<> EnterProximity;
    Signal<> LeaveProximity;

private:
    void OnEnabled() override;
    void OnDisabled() override { StopWatching(); }
    void StopWatching();

    float _proximityDistance = 5;
    UpdateSchedule _proximityCheckInterval = UpdateSchedule::EverySecond;

    // Set only while registered for updates; StopWatching empties it.
    Ref<IUpdateService> _updateService;
    Ref<SceneObject> _proximityTransform;
    // Survives disabling: after the next enabling, a signal comes only if the new reading differs
    // from this one.
    bool _isInProximity = false;
};

}  // namespace VEK::Pelora
