/*
 * Declares the call that registers the character placement and animation types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterNpcTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
