/*
 * Declares the one call that registers the world's entity types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterWorldEntityTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
