/*
 * Declares the call that registers the world's graph nodes.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterWorldNodeTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
