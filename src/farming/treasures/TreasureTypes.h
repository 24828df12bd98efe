/*
 * Declares the single call that registers the treasure types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterTreasureTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
