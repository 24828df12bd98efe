/*
 * Declares the one call that registers the level-up types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterLevelTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
