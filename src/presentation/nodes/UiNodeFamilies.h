#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

// Only content names the graph nodes of the views, so each family keeps its classes to itself.
void RegisterViewNodes(TypeRegistry& types);
void RegisterUiElementNodes(TypeRegistry& types);
void RegisterGraphicNodes(TypeRegistry& types);
void RegisterEventConditions(TypeRegistry& types);
void RegisterWorldTextNodes(TypeRegistry& types);
void RegisterHudXpNodes(TypeRegistry& types);

}  // namespace VEK::Pelora
