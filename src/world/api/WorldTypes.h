/*
 * Declares the function that takes the registry for the world's types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterWorldTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
