/*
 * Forwards audio calls to a pool that is built at start-up from the sources listed in content.
 * Before that, calls give a neutral result: false, null or an empty span. The initializer starts
 * the build by running the start-up step of the registered audio system.
 */
#include "presentation/audio/MonoAudioService.h"

#include "app/api/Toolbox.h"

namespace VEK::Pelora {

using namespace SolvaneShared::Sound;

void MonoAudioService::Describe(Type<MonoAudioService>& type) {
    type.Field("_availableAudioSources", &MonoAudioService::_availableAudioSources);
}

std::string MonoAudioService::Initialize() {
    // A repeated call replaces the pool, and with it the record of what was started on each
    // source.
    _audioSystem = MakeOwned<AudioSystem>();
    _audioSystem->Initialize(_availableAudioSources, std::make_unique<FindAudioSourceByPolicy>());
    return "";
}

bool MonoAudioService::Stop(const Ref<AudioAsset>& audioAsset) {
    return _audioSystem && _audioSystem->Stop(audioAsset);
}

Ref<AudioSource> MonoAudioService::Play(const Ref<AudioAsset>& audioAsset, Vector3 position) {
    return _audioSystem ? _audioSystem->Play(audioAsset, position) : nullptr;
}

Ref<AudioSource> MonoAudioService::GetPlayingInstance(const Ref<AudioAsset>& audioAsset) {
    return _audioSystem ? _audioSystem->GetPlayingInstance(audioAsset) : nullptr;
}

SourcePool MonoAudioService::AudioSources() const {
    return _audioSystem ? _audioSystem->AudioSources() : SourcePool();
}

PoolEntries MonoAudioService::PlayingAudioAssets() const {
    return _audioSystem ? _audioSystem->PlayingAudioAssets() : PoolEntries();
}

std::string MonoAudioInitializer::Initialize() {
    // IAudioSystem is looked up by its interface, so the start-up step is reached by a cast; a
    // null result yields the message.
    const auto service = Toolbox::Get<IAudioSystem>().As<ISyncInitializer>();
    return service ? service->Initialize() : "No audio system was found";
}

}  // namespace VEK::Pelora
