/*
 * Declares the one function that registers types in a given registry.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterPresentationTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
