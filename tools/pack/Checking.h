#pragma once

#include "engine/core/ContentFaults.h"
#include "pack/Library.h"

namespace Pack {

/// Reads every asset as the client would, follows and records its references, and runs the types' own checks. Throws
/// one error that lists the faults found, at least the first of each asset, together with those of baking. When there
/// is none, runs the checks across assets: those of the types and those of `kinds`. An asset that could not be baked
/// is not read, and nor is one that leads to it; its fault is that of baking.
void Check(Library& library, const AssetKinds& kinds, Engine::ContentFaults baking);

}  // namespace Pack
