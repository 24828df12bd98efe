/*
 * Declares the one call that registers all tutorial types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterTutorialTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
