#pragma once

#include "world/api/SceneProperties.h"

namespace Engine {
class Camera;
class CameraRig;
class SceneObject;
}  // namespace Engine

namespace VEK::Pelora {

struct PositionAndRotation {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
};

/// Knows which game scene is active, and finds what every game scene has. It looks among the entities, so it finds
/// nothing of a cached scene, and an object only once it has been converted.
class ISceneService : public Engine::Interface {
public:
    /// A switch replaces them before it leaves the old scene. All zero before the first.
    virtual const Pelora::SceneProperties& SceneProperties() const = 0;
    virtual void SetSceneProperties(Pelora::SceneProperties properties) = 0;

    /// Each is empty when there is none.
    virtual Engine::Ref<Engine::SceneObject> FindPlayerCharacterTransform() = 0;
    virtual Engine::Ref<Engine::Camera> FindMainCamera() = 0;

    /// That entry spot, else the last fallback spot, else the origin.
    virtual PositionAndRotation GetPositionAndRotationBySceneSpot(int spotId) const = 0;
    /// The saved position, else the entry spot, of the properties.
    virtual PositionAndRotation GetPlayerInstantiatePositionAndRotation() const = 0;

    /// Each logs an error unless the scene has exactly one.
    virtual Engine::Ref<Engine::CameraRig> FindPlayerVirtualCamera() const = 0;
    virtual Engine::Ref<Engine::CameraRig> FindSceneOpeningVirtualCamera() const = 0;

    /// The ground that can be walked on.
    virtual Engine::LayerMask TerrainLayer() const = 0;
};

}  // namespace VEK::Pelora
