/*
 * Adds the sound assets, services, graph node, components and listener steps to the type registry.
 * AudioSystem and the source finders are not listed: MonoAudioService creates them directly.
 */
#include "presentation/audio/SoundTypes.h"

#include "engine/core/TypeRegistry.h"
#include "presentation/audio/AmbientAudioPlayers.h"
#include "presentation/audio/AudioListenerInitializers.h"
#include "presentation/audio/MonoAudioService.h"
#include "presentation/audio/PeloraAudioAsset.h"
#include "presentation/audio/PlaySoundRefNode.h"
#include "presentation/audio/SimpleAudioPlayer.h"
#include "presentation/audio/SoundMappingService.h"
#include "presentation/audio/SoundTriggers.h"
#include "presentation/audio/TransformFollower.h"

namespace VEK::Pelora {

void RegisterSoundTypes(TypeRegistry& types) {
    types.Add<AudioAsset, AudioAssetReference, PeloraAudioAsset, MonoAudioInitializer, MonoAudioService,
              SoundMappingService, PlaySoundRefNode>();
    // The components that play sounds are grouped here; a new one has to be added for the registry
    // to know it.
    types.Add<MultipleAmbientAudioPlayer, SimpleAudioPlayer, SingleAmbientAudioPlayer, PlaySoundOnAnimationEvent,
              PlaySoundOnClick, PlaySoundOnEnable>();
    types.Add<AudioListenerOnTransformInitializer, AudioListenerSceneInitializer, TransformFollower>();
}

}  // namespace VEK::Pelora
