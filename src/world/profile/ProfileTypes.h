/*
 * Declares the call that registers the player profile types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterProfileTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
