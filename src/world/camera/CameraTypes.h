/*
 * Declares the one function that registers the camera types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterCameraTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
