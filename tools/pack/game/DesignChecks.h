#pragma once

#include <functional>

#include "pack/AssetKinds.h"
#include "server/game/Design.h"

namespace Pack {

/// Adds a check that reads the tables as the server plays by them; it runs for the content's server rules.
void AddDesignCheck(AssetKinds& kinds,
                    std::function<void(BakeContext&, const VEK::Pelora::LocalServer::Design&)> check);

}  // namespace Pack
