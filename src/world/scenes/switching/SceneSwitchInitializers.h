#pragma once

#include <optional>

#include "app/api/Initializers.h"
#include "engine/entities/Conversion.h"

namespace VEK::Pelora {

/// Brings up the persistent scene and the default loading view.
class MonoSceneSwitchServiceInitializer : public FunnelStep<AsyncInitializer> {
public:
    static void Describe(Type<MonoSceneSwitchServiceInitializer>& type);

    Task<std::string> InitializeAsync() override;

private:
    int _sceneCacheCapacity = 0;
    /// A GUID; empty for no loading screens at all.
    std::string _defaultLoadingScreenTemplate;
};

/// Its entity shows that the active scene's objects have been converted.
struct SceneConverted {};

class SceneConvertedAuthoring : public Component, public IConversionStep {
public:
    void Convert(Entity entity, EntityWorld& world) override { world.Add<SceneConverted>(entity); }
};

/// Ends once a switch has activated a scene and that scene's objects have their entities.
class WaitForActiveSceneInitializer : public AsyncInitializer {
public:
    Task<std::string> InitializeAsync() override;

private:
    void OnDidActivateScene();

    std::optional<CompletionSource<>> _activeSceneChanged;
};

}  // namespace VEK::Pelora
