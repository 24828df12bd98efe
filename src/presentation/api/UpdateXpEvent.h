#pragma once

#include "app/api/IEventsDispatcher.h"
#include "world/api/LevelDifference.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace VEK::Pelora {

/// Makes the HUD's XP bar show a change.
class UpdateXpEvent : public GameEvent {
public:
    UpdateXpEvent() = default;
    UpdateXpEvent(const Pelora::LevelDifference& difference, float seconds, Ref<SceneObject> source)
        : LevelDifference(difference), TimeToAnimate(seconds), SourceTransformOfXp(std::move(source)) {}

    Pelora::LevelDifference LevelDifference;
    float TimeToAnimate = 0;
    /// Where the pellets start; without it none fly.
    Ref<SceneObject> SourceTransformOfXp;
};

}  // namespace VEK::Pelora
