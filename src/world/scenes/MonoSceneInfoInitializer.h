#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Fetches the server's state of the active scene, and again after each reconnection while it is enabled.
class MonoSceneInfoInitializer : public AsyncInitializer {
public:
    /// Tries every second until the server answers. A refusal fails the step with the name of its status.
    Task<std::string> InitializeAsync() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Task<> OnReconnectedAsync();

    bool _isInitializing = false;
};

}  // namespace VEK::Pelora
