/*
 * Declares the one call that registers all the building types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterBuildingTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
