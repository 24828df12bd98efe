#pragma once

#include "pack/Library.h"

namespace Pack {

/// Reads every asset as the client would, follows and records its references, and runs the types' own checks. Throws
/// one error that lists the faults found, at least the first of each asset. When there is none, runs the checks across
/// assets: those of the types and those of `kinds`.
void Check(Library& library, const AssetKinds& kinds);

}  // namespace Pack
