/*
 * Declares the one call that registers the world's input types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterWorldInputTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
