#pragma once

#include "app/api/Initializers.h"
#include "engine/scene/Scenes.h"

namespace VEK::Pelora {

/// Puts a picture into the image tagged "LoadingBgImage". It never fails start-up.
class SetBackgroundInitializer : public FunnelStep<AsyncInitializer> {
public:
    static void Describe(Type<SetBackgroundInitializer>& type);

    Task<std::string> InitializeAsync() override;

private:
    std::string _backgroundSpriteRef;
};

class LoadSceneInitializer : public AsyncInitializer {
public:
    static void Describe(Type<LoadSceneInitializer>& type);

    std::string Description() const override { return "Loading player related init scene"; }
    Task<std::string> InitializeAsync() override;

private:
    std::string sceneGuid;
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
    /// First closes all views, shows the loading screen and unloads the scenes that nothing tracks.
    bool clean = false;
    std::string _trackingEventName;
};

}  // namespace VEK::Pelora
