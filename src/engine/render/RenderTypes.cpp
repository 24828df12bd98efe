/*
 * Adds the assets, the renderers and the remaining components to the registry it is given, in
 * three chained calls. Material and Mesh need no include of their own, as MeshRenderer.h brings
 * them in.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneAtmosphere.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SunLight.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/rigs/CameraRig.h"
#include "engine/render/rigs/CameraRigBrain.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Material, Mesh, Sprite, Texture>()
        .Add<Renderer, LineRenderer, MeshRenderer, SpriteRenderer, TrailRenderer>()
        .Add<Camera, CameraRig, CameraRigBrain, SceneAtmosphere, SunLight>();
}

}  // namespace Engine
