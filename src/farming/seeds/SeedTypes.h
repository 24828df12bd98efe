/*
 * Declares the one call that registers the seed components' types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterSeedTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
