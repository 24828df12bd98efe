/*
 * Declares the function that adds the scene types to a registry.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterSceneTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
