/*
 * Declares the function that enters the body types in a registry.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterBodyTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
