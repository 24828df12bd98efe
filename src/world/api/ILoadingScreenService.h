#pragma once

#include <string>

#include "engine/core/Task.h"

namespace VEK::Pelora {

/// Covers the world while scenes change.
class ILoadingScreenService : public Engine::Interface {
public:
    virtual Engine::Task<> InitializeDefaultLoadingScreenViewTemplateAsync(std::string guid) = 0;
    /// Completes when a view has faded in. An empty GUID shows the default view, which also stands in for a custom one
    /// while that loads.
    virtual Engine::Task<> ShowAsync(std::string customLoadingScreenViewTemplateGuid) = 0;
    virtual Engine::Task<> HideAsync() = 0;
};

}  // namespace VEK::Pelora
