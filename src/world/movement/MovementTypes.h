/*
 * Declares the one call that registers the movement types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterMovementTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
