/*
 * Declares the one call that registers the terrain area types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterTerrainAreaTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
