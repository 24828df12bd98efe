/*
 * Loads a sound by its GUID and plays it, on request or when enabled. As loading takes time, Play
 * and Stop record what is wanted, and PlayAsync acts on that once the load ends. The loaded asset
 * is kept so that Stop can name it to the audio system.
 */
#include "presentation/audio/SimpleAudioPlayer.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "presentation/api/IAudioSystem.h"

namespace VEK::Pelora {

void SimpleAudioPlayer::Describe(Type<SimpleAudioPlayer>& type) {
    type.GuidField<AudioAsset>("_audioToPlayRef", &SimpleAudioPlayer::_audioToPlayRef)
        .Field("_transformToPlayMusic", &SimpleAudioPlayer::_transformToPlayMusic)
        .Field("_shouldPlayOnEnable", &SimpleAudioPlayer::_shouldPlayOnEnable)
        .Field("_shouldStopOnDisable", &SimpleAudioPlayer::_shouldStopOnDisable)
        .Operation("Play", &SimpleAudioPlayer::Play)
        .Operation("Stop", &SimpleAudioPlayer::Stop);
}

void SimpleAudioPlayer::OnEnabled() {
    if (_shouldPlayOnEnable) Play();
}

void SimpleAudioPlayer::OnDisabled() {
    if (_shouldStopOnDisable) Stop();
}

void SimpleAudioPlayer::Play() {
    _isWanted = true;
    // A pending load will serve this request too: Play, Stop, Play during one load leads to a
    // single start.
    if (!_isLoading) PlayAsync();
}

void SimpleAudioPlayer::Stop() {
    // Cleared before the early return, so that a load still running sees it and stays silent.
    _isWanted = false;
    // At shutdown the toolbox may have gone first.
    if (!_loadedAudioAsset || !Toolbox::Current()) return;
    if (const auto audio = Toolbox::Get<IAudioSystem>()) audio->Stop(_loadedAudioAsset);
}

Task<> SimpleAudioPlayer::PlayAsync() {
    _isLoading = true;
    try {
        _loadedAudioAsset = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AudioAsset>(_audioToPlayRef);
        if (_isWanted) Toolbox::Get<IAudioSystem>()->Play(_loadedAudioAsset, _transformToPlayMusic);
    } catch (...) {
        Log::Exception<SimpleAudioPlayer>(std::current_exception(), this);
    }
    // Placed after the catch so that a failed load clears it too; otherwise later calls to Play
    // would not load again.
    _isLoading = false;
}

}  // namespace VEK::Pelora
