/*
 * Declares the single call that registers the timer types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterTimerTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
