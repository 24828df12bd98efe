#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Creates the UI event system in the persistent scene.
class UiServiceInitializer : public FunnelStep<AsyncInitializer> {
public:
    static void Describe(Type<UiServiceInitializer>& type);

    Task<std::string> InitializeAsync() override;

private:
    std::string _eventSystem;
};

/// Opens and shows those HUD views that are not open. One that has to be loaded first closes every view that is not in
/// the list.
class HudInitializer : public AsyncInitializer {
public:
    static void Describe(Type<HudInitializer>& type);

    Task<std::string> InitializeAsync() override;

private:
    std::vector<std::string> _uiViewToLoadAndShow;
};

class SceneTitleInitializer : public AsyncInitializer {
public:
    static void Describe(Type<SceneTitleInitializer>& type);

    Task<std::string> InitializeAsync() override;

private:
    std::string _sceneNameView;
};

}  // namespace VEK::Pelora
