#pragma once

#include "app/api/IEventsDispatcher.h"
#include "world/api/SceneProperties.h"

namespace VEK::Pelora {

/// The first thing that a switch does.
class WillSwitchToSceneEvent : public IGameEvent {
public:
    WillSwitchToSceneEvent() = default;
    explicit WillSwitchToSceneEvent(SceneProperties properties) : NewSceneProperties(std::move(properties)) {}

    /// As the caller gave them, so without the scene's name.
    SceneProperties NewSceneProperties;
};

/// The last thing that a switch does; sent without an instance.
class DidActivateSceneEvent : public GameEvent {};

/// Sent by a game scene's own content once the HUD is awake, without an instance.
class DidSwitchToSceneEvent : public GameEvent {};

}  // namespace VEK::Pelora
