/*
 * Declares the one call that registers the loading screen types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterLoadingTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
