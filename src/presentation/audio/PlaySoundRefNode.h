#pragma once

#include "engine/graphs/ActionNode.h"
#include "presentation/api/AudioAssetReference.h"

namespace VEK::Pelora {

/// Plays a sound where its agent is. It ends, always with success, once the sound has started.
class PlaySoundRefNode : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<PlaySoundRefNode>& type);

    Parameter<Ref<Pelora::AudioAssetReference>> AudioAssetReference;
    /// In seconds; the time that loading takes counts against it.
    Parameter<float> DelayToPlay;

private:
    Task<bool> OnExecuteAsync() override;
};

}  // namespace VEK::Pelora
