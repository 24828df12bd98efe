#pragma once

#include "app/api/Initializers.h"

// Both steps move the object tagged "AudioListener", if that has a `TransformFollower`.
namespace VEK::Pelora {

/// Makes the listener follow a given object, rotation included.
class AudioListenerOnTransformInitializer : public SyncInitializer {
public:
    static void Describe(Type<AudioListenerOnTransformInitializer>& type);

    std::string Initialize() override;
    std::string Description() const override { return Name(); }

private:
    Ref<SceneObject> _attachAudioListenerToTransform;
};

/// Waits for the player's character, and makes the listener follow it without turning.
class AudioListenerSceneInitializer : public AsyncInitializer {
public:
    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return Name(); }
};

}  // namespace VEK::Pelora
