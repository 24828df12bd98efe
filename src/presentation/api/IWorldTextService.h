#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace VEK::Pelora {

enum class WorldTextType { Persistent, Proximity, Timed };

struct WorldTextProperties {
    Vector3 Position;
    std::string Text;
};

/// A pooled label in the world. Whoever opened it, or its own template, gives it back.
class WorldText : public Component {
public:
    static void Describe(Type<WorldText>& type);

    void Show(const WorldTextProperties& textProperties);
    /// Only empties the label.
    void Hide();

    Ref<Label> Text;
    /// Its key in the pool.
    Ref<SceneObject> SourceTemplate;
};

class IWorldTextService : public Interface {
public:
    virtual Task<Ref<WorldText>> ShowAsync(WorldTextType worldTextType, WorldTextProperties properties) = 0;
    Task<Ref<WorldText>> ShowAsync(WorldTextProperties properties) {
        return ShowAsync(WorldTextType::Timed, std::move(properties));
    }
    /// A timed text that nobody waits for. A failure is logged.
    virtual void Show(WorldTextProperties properties) = 0;
};

}  // namespace VEK::Pelora
