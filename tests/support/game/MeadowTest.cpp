/*
 * Builds a small playable scene from YAML: services first, then the entity world, the content, the
 * meadow and the player. Tests add spots to it, tap points through the camera and wait for the
 * agent to stop.
 */
#include "support/game/MeadowTest.h"

#include <fmt/format.h>

#include "engine/entities/Conversion.h"
#include "engine/entities/EntityRuntime.h"
#include "engine/render/Camera.h"
#include "world/api/NavAgent.h"

namespace Testing {

using namespace VEK::Pelora;

MeadowTest::MeadowTest() {
    AddServiceAsset("{asset: SceneService, _terrainLayer: [Ground]}");
    AddServiceAsset("{asset: DestinationPointerService}");
    // The world has to be there before the two Spawn calls below, whose objects carry
    // ConvertToEntity.
    world = Global<EntityRuntime>().CreateDefaultWorld();
    // The ground box is 1 thick with its centre at -0.5, so its top lies at height 0, where the
    // player stands. The obstacle covers x from 11 to 19, so a straight way along x past it is
    // blocked.
    AddContent({{"meadow-mesh.yaml", "{asset: NavigationData, bake: {scene: meadow}}"}, {"meadow.yaml", R"(
        template:
          NavigationSurface: meadow-mesh
          UiEventSystem:
          children:
            - {layer: Ground, BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}}
            - {layer: Obstacle, position: [15, 0, 0], BoxCollider: {size: 8}}
            - tag: MainCamera
              position: [0, 50, 0]
              rotation: [90, 0, 0]
              Camera: {isOrthographic: true, orthographicSize: 32}
              ConvertToEntity:
              InputRaycasterConversion: {_raycastLayers: [Ground, Interactable]})"}});
    Spawn("from: meadow");
    player = Spawn(R"(
        name: Player
        Animator: {controller: {states: {Idle: {}, Work: {slot: SingleAnimationClip, enterWhen: SingleAnimation}}}}
        AnimationEventHandler:
        ConvertToEntity:
        CharacterConversion:
        PlayerOwnershipConversion:
        CopySceneObjectToTranslationRotationConversion:
        NavMeshAgentSyncConversion:
        AnimatorSetterConversion:
        BaseSpeedConversion: {_runningSpeed: 10, _walkingSpeed: 5}
        DestinationPointerOwnerTagAuthoring:
        PathCalculationSystem: {_sourceTransform: ^self}
        NavAgent: {_pathCalculationSystem: ^self, _animator: ^self}
        CharacterEquippedTool:
        children: [{name: Hand, ModelEquippedTool: {_rightHandAnchor: ^self}}])");
    agent = player->GetComponent<NavAgent>();
    Step();
}

// Empty `fields` and `more` only leave a trailing comma, which a YAML flow map allows: id 7 gives
// "{_spotId: {asset: InteractableId, _id: 7}, }, }". Doubled braces are literal ones for fmt.
Ref<SceneObject> MeadowTest::AddSpot(int id, Vector3 position, const std::string& fields, const std::string& more) {
    const Ref<SceneObject> spot =
        Spawn(fmt::format("{{layer: Interactable, position: [{}, {}, {}], ConvertToEntity: , BoxCollider: {{size: 2}}, "
                          "MonoInteractableSpot: {{_spotId: {{asset: InteractableId, _id: {}}}, {}}}, {}}}",
                          position.x, position.y, position.z, id, fields, more));
    Step();
    return spot;
}

Entity MeadowTest::EntityOf(const Ref<SceneObject>& object) {
    return object->GetComponent<ConvertToEntity>()->GetEntity();
}

// The camera is orthographic and looks straight down, so the height of the point does not change
// the result.
Vector2 MeadowTest::OnScreen(Vector3 point) {
    return Vector2(Camera::Main()->WorldToScreenPoint(point));
}

void MeadowTest::WaitUntilThePlayerStands() {
    // Right after a tap the agent may not have set off yet and would still count as stopped, so
    // two frames pass before the wait begins.
    Step(2);
    ASSERT_TRUE(RunUntil([this] { return agent->isStopped(); }, 10));
}

}  // namespace Testing
