/*
 * Declares the function that registers types in the engine registry passed to it.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterAppTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
