/*
 * Declares the one call that registers the gathering types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterGatheringTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
