/*
 * Declares the one call that registers the character spawning types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterSpawningTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
