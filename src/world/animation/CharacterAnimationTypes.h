/*
 * Declares the call through which `RegisterWorldTypes` adds the character animation types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterCharacterAnimationTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
