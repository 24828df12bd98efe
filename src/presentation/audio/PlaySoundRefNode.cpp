/*
 * Loads a sound by its id, waits out what is left of the delay, and plays it at the agent's
 * position. An exception on the way is logged, and the node still succeeds.
 */
#include "presentation/audio/PlaySoundRefNode.h"

#include "app/api/ITimeService.h"
#include "app/api/Log.h"
#include "app/api/TaskUtils.h"
#include "app/api/Toolbox.h"
#include "presentation/api/IAudioSystem.h"
#include "presentation/api/ISoundMappingService.h"

namespace VEK::Pelora {

void PlaySoundRefNode::Describe(Type<PlaySoundRefNode>& type) {
    type.Field("AudioAssetReference", &PlaySoundRefNode::AudioAssetReference)
        .Field("DelayToPlay", &PlaySoundRefNode::DelayToPlay)
        .Shorthand("AudioAssetReference");
}

Task<bool> PlaySoundRefNode::OnExecuteAsync() {
    try {
        const auto clock = Toolbox::Get<ITimeService>();
        // The target time is fixed before loading begins. With a delay of 2 seconds and a load of
        // 0.5, the later wait is 1.5 seconds.
        const float startTime = clock->Time() + DelayToPlay.Get();
        const auto sound =
            co_await Toolbox::Get<ISoundMappingService>()->GetAudioAssetForIdAsync(AudioAssetReference->Id());
        co_await TaskUtils::DelayAsyncSeconds(startTime - clock->Time());
        // An agent that went away meanwhile has nothing to sound for.
        if (sound && Agent()) Toolbox::Get<IAudioSystem>()->Play(sound, Agent()->Position());
    } catch (...) {
        Log::Exception<PlaySoundRefNode>();
    }
    co_return true;
}

}  // namespace VEK::Pelora
