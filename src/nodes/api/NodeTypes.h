#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

/// The general node library. Nodes that belong to a feature live with that feature.
void RegisterNodeTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
