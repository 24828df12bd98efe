/*
 * Declares the service that holds the properties of the current scene and finds its player,
 * cameras and spots. Others set the properties; the lookups read them together with the entity
 * world.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Task.h"
#include "engine/scene/DataAsset.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {

class SceneService : public DataAsset, public ISceneService {
public:
    // Only the terrain layer is described to the type system; the other fields are run-time state.
    static void Describe(Type<SceneService>& type) { type.Field("_terrainLayer", &SceneService::_terrainLayer); }

    // The type needs its namespace here, because inside the class the plain name means this
    // method.
    const Pelora::SceneProperties& SceneProperties() const override { return _sceneProperties; }
    void SetSceneProperties(Pelora::SceneProperties properties) override { _sceneProperties = std::move(properties); }
    Ref<SceneObject> FindPlayerCharacterTransform() override;
    Ref<Camera> FindMainCamera() override;
    PositionAndRotation GetPositionAndRotationBySceneSpot(int spotId) const override;
    PositionAndRotation GetPlayerInstantiatePositionAndRotation() const override;
    Ref<CameraRig> FindPlayerVirtualCamera() const override;
    Ref<CameraRig> FindSceneOpeningVirtualCamera() const override;
    LayerMask TerrainLayer() const override { return _terrainLayer; }

private:
    LayerMask _terrainLayer;
    Pelora::SceneProperties _sceneProperties;
    // Many ask for these two in one frame.
    int _frameOfLastFindPlayerCharacterTransform = -1;
    Ref<SceneObject> _lastFindPlayerCharacterTransformResult;
    // Starts at -1, which no frame counted from zero equals, so the first call searches.
    int _frameOfLastFindMainCamera = -1;
    Ref<Camera> _lastFindMainCameraResult;
};

}  // namespace VEK::Pelora
