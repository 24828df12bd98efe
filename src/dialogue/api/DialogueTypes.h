/*
 * Declares the function through which a TypeRegistry is handed to dialogue.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterDialogueTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
