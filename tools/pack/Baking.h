#pragma once

#include "pack/Library.h"

namespace Pack {

/// Replaces the `bake` key of each data asset by what its baker makes of it.
void Bake(Library& library, const AssetKinds& kinds);

}  // namespace Pack
