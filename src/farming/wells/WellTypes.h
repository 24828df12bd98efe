/*
 * Declares the function that enters the well types in a registry.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterWellTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
