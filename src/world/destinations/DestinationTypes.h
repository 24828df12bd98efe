/*
 * Declares the one call that registers the destination types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterDestinationTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
