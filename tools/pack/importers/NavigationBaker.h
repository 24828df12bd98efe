#pragma once

#include "pack/AssetKinds.h"

namespace Pack {

/// The fields of a NavigationData, from the colliders of the dormant trees.
Engine::Data BakeNavigation(const Engine::Data& settings, const std::vector<Engine::Owned<Engine::SceneObject>>& roots);

}  // namespace Pack
