/*
 * Declares the function that registers the minigame's types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterMinigameTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
