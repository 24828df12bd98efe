#pragma once

#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// What a character is doing where it stands. Only its identity counts.
class ScriptableNpcAnimationState : public Engine::DataAsset {};

}  // namespace VEK::Pelora
