#pragma once

#include "pack/Library.h"

namespace Pack {

/// Reads every asset as the client would, follows and records its references, and runs the types' own checks. Throws
/// one error that lists the faults found, at least the first of each asset.
void Check(Library& library);

}  // namespace Pack
