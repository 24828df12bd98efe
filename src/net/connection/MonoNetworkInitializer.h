#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Connects and logs in. A refusal is shown to the player and tried again; any other failure is fatal.
class MonoNetworkInitializer final : public FunnelStep<AsyncInitializer> {
public:
    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return Name(); }
};

}  // namespace VEK::Pelora
