#include "engine/assets/AssetStore.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAssetTypes(types);
}

}  // namespace Engine
