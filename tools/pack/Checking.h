#pragma once

#include "pack/Library.h"

namespace Pack {

/// Reads every asset as the client would, follows and records its references, and runs the types' own checks. Throws
/// one error that lists the first fault of each asset. When there is none, runs the checks across assets of `kinds`.
void Check(Library& library, const AssetKinds& kinds);

}  // namespace Pack
