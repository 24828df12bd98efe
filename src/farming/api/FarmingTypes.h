/*
 * Declares the single call that registers the farming areas' types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterFarmingTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
