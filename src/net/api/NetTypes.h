/*
 * Declares the function that enters the networking types in a registry.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterNetTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
