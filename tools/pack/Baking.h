#pragma once

#include <memory>

#include "engine/core/ContentFaults.h"
#include "pack/Library.h"

namespace Engine {
class AssetStore;
}

namespace Pack {

/// Replaces the `bake` key of each data asset by what its baker makes of it. Gives the faults of those that cannot be
/// baked, which keep the key.
Engine::ContentFaults Bake(Library& library, const AssetKinds& kinds);

/// Reads the library as it is now, for bakers and for the checks across assets: through `store` where that has it open
/// already.
std::unique_ptr<BakeContext> ReadLibrary(const Library& library, Engine::AssetStore* store = nullptr);

}  // namespace Pack
