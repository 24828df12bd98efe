#pragma once

#include <string>
#include "app/api/Pelora.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace VEK::Pelora {

/// Replaces every setting of a floating text's template.
struct UiFloatingTextAdditionalProperties {
    float FonzSize = 0;
    float MaxTextWidth = 0;
    Vector3 MoveDirection;
    float FadeInDuration = 0;
    float FadeMovementDuration = 0;
    float FadeStationaryDuration = 0;
    float FadeOutDuration = 0;
};

/// Short messages that go away by themselves. Each call returns at once and logs its own failure. Positions are in
/// world space, which for an object on an overlay canvas is screen pixels.
class IFloatingTextService : public Interface {
public:
    /// On an overlay of its own.
    virtual void ShowOnUi(std::string text, Vector3 position) = 0;
    virtual void ShowOnUi(std::string text, Vector3 position, UiFloatingTextAdditionalProperties properties) = 0;
    virtual void ShowInWorld(std::string text, Vector3 position) = 0;
    /// On the canvas of `transform`, an object of any open view.
    virtual void ShowInConversation(std::string text, Vector3 position, Ref<SceneObject> transform) = 0;
};

}  // namespace VEK::Pelora
