/*
 * Passes one registry to each engine subsystem in turn, and each adds its own types. The runtime
 * calls this once while starting, after secrets and preferences are loaded and before the window
 * opens.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/entities/EntityRuntime.h"
#include "engine/graphs/GraphTypes.h"
#include "engine/navigation/Navigation.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/terrain/Terrain.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

// A new subsystem needs its own call in this list, or its types stay out of this registration.
void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterAssetTypes(types);
    RegisterRenderTypes(types);
    RegisterParticleTypes(types);
    RegisterAudioTypes(types);
    RegisterTextTypes(types);
    RegisterUiTypes(types);
    RegisterEntityTypes(types);
    RegisterGraphTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterTerrainTypes(types);
}

}  // namespace Engine
