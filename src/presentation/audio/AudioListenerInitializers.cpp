/*
 * Points the follower on the tagged listener object at a target. One step takes the target from
 * content and finishes at once; the other waits until the scene service can name the player
 * character's transform. Both return a message when the listener is missing, and leave a listener
 * without a follower as it is.
 */
#include "presentation/audio/AudioListenerInitializers.h"

#include "app/api/Toolbox.h"
#include "engine/scene/Scenes.h"
#include "presentation/audio/TransformFollower.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {
namespace {

constexpr const char* kListenerTag = "AudioListener";
constexpr const char* kNoListener = "No audio listener found, did you forget to create one?";
constexpr int kLookIntervalMilliseconds = 50;

}  // namespace

void AudioListenerOnTransformInitializer::Describe(Type<AudioListenerOnTransformInitializer>& type) {
    type.Field("_attachAudioListenerToTransform",
               &AudioListenerOnTransformInitializer::_attachAudioListenerToTransform);
}

std::string AudioListenerOnTransformInitializer::Initialize() {
    const Ref<SceneObject> listener = Scenes::Get().FindWithTag(kListenerTag);
    if (!listener) return kNoListener;
    if (const auto follower = listener->GetComponent<TransformFollower>()) {
        follower->SetTransformToFollow(_attachAudioListenerToTransform, true);
    }
    return "";
}

Task<std::string> AudioListenerSceneInitializer::InitializeAsync() {
    const Ref<SceneObject> listener = Scenes::Get().FindWithTag(kListenerTag);
    if (!listener) co_return kNoListener;
    const auto follower = listener->GetComponent<TransformFollower>();
    if (!follower) co_return "";

    // Reached only with a follower, so a listener without one does not wait for a character.
    const auto scene = Toolbox::Get<ISceneService>();
    while (!scene->FindPlayerCharacterTransform()) co_await Delay(kLookIntervalMilliseconds);
    // Passing false also turns the listener to the follower's configured angles, which it then
    // keeps while the character turns.
    follower->SetTransformToFollow(scene->FindPlayerCharacterTransform(), false);
    co_return "";
}

}  // namespace VEK::Pelora
