/*
 * Declares the function that adds the ranking types to a registry.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterRankingTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
