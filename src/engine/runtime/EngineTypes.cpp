#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAssetTypes(types);
    RegisterAudioTypes(types);
}

}  // namespace Engine
