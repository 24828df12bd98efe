#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

/// Items, stickers, their display order and the requirements that ask for them.
void RegisterInventoryTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
