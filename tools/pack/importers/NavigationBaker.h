#pragma once

#include "pack/AssetKinds.h"

namespace Pack {

/// The fields of a NavigationData, from the colliders of the scene or template that the settings name.
Engine::Data BakeNavigation(const Engine::Data& settings, BakeContext& context);

}  // namespace Pack
