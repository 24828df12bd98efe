#pragma once

#include "engine/entities/EntityWorld.h"
#include "support/Hands.h"
#include "support/game/ServiceTest.h"
#include "world/api/NavAgent.h"

namespace Testing {

/// The smallest world that can be played: level ground of 60 by 60 with a house of 8 by 8 at (15, 0, 0), a camera
/// that looks straight down on it, and the player at the origin.
class MeadowTest : public ServiceTest {
public:
    MeadowTest();

    /// A spot of that id, with a box to tap. `more` continues its object's map, `fields` that of its component.
    Engine::Ref<Engine::SceneObject> AddSpot(int id, Engine::Vector3 position, const std::string& fields = "",
                                             const std::string& more = "");
    static Engine::Entity EntityOf(const Engine::Ref<Engine::SceneObject>& object);

    static Engine::Vector2 OnScreen(Engine::Vector3 point);
    void Tap(Engine::Vector3 point) { hands.Click(OnScreen(point)); }
    void WaitUntilThePlayerStands();

    Hands hands{*this};
    Engine::Ref<Engine::EntityWorld> world;
    Engine::Ref<Engine::SceneObject> player;
    Engine::Ref<VEK::Pelora::NavAgent> agent;
};

}  // namespace Testing
