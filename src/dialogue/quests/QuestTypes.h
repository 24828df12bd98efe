/*
 * Declares the one function that adds the quest types to a registry.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterQuestTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
