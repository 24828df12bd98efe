/*
 * Declares the call that registers the sound types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterSoundTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
