/*
 * Declares the one call that registers the daytime types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterDaytimeTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
