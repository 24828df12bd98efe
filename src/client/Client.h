#pragma once

#include "app/api/LaunchOptions.h"

namespace VEK::Pelora {

/// Starts the game in the current runtime by opening its first scene.
void StartClient(const LaunchOptions& options);

}  // namespace VEK::Pelora
