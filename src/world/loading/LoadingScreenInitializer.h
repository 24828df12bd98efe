#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Shows or hides the loading screen. Nothing else hides it after a scene switch.
class LoadingScreenInitializer : public AsyncInitializer {
public:
    enum class LoadingScreenInitializerMode { Show, Hide };

    static void Describe(Type<LoadingScreenInitializer>& type);

    Task<std::string> InitializeAsync() override;
    bool ShouldCustomFieldBeShown() const { return _mode == LoadingScreenInitializerMode::Show; }

private:
    LoadingScreenInitializerMode _mode = LoadingScreenInitializerMode::Show;
    /// A GUID; empty for the default view.
    std::string _customLoadingScreenTemplate;
    int _waitTimeOnStartInMs = 0;
};

}  // namespace VEK::Pelora
