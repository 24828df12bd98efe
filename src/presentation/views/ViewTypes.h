#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

/// Views, the HUD, floating and world texts, tooltips, widgets, and their graph nodes.
void RegisterViewTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
