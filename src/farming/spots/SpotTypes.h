/*
 * Declares the one call that registers the spot types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterSpotTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
