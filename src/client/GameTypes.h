#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

/// Every class of the game that content can name.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
