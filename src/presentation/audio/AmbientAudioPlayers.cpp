/*
 * Two ways to play ambience on one audio source. The single player loads its clip at the first
 * Play, keeps it, and lets the source loop. The multiple player registers for updates while it
 * runs; each update compares the game time with the next start time, and when that is reached
 * loads a clip, plays it and sets the following start. Both load asynchronously, so each checks
 * after the wait whether the sound is still wanted.
 */
#include "presentation/audio/AmbientAudioPlayers.h"

#include "app/api/ITimeService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Random.h"

namespace VEK::Pelora {
namespace {

float Draw(Vector2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

void SingleAmbientAudioPlayer::Describe(Type<SingleAmbientAudioPlayer>& type) {
    type.Base<AAmbientAudioPlayer>().GuidField<AudioClip>("_clipGuid", &SingleAmbientAudioPlayer::_clipGuid);
}

void SingleAmbientAudioPlayer::Play() {
    // Set before the load, which reads it when the clip arrives.
    _isWanted = true;
    if (_isLoaded) {
        _audioSource->Play();
    } else {
        LoadAndPlayAsync();
    }
}

void SingleAmbientAudioPlayer::Stop() {
    _isWanted = false;
    _audioSource->Stop();
}

Task<> SingleAmbientAudioPlayer::LoadAndPlayAsync() {
    try {
        const auto clip = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AudioClip>(_clipGuid);
        // The component can be destroyed during the wait, and its source must not be touched then.
        if (IsDestroyed()) co_return;
        _audioSource->SetClip(clip);
        _isLoaded = true;
        // Stop or a disable during the load leaves the clip ready but silent.
        if (_isWanted && IsActiveAndEnabled()) _audioSource->Play();
    } catch (...) {
        Log::Exception<SingleAmbientAudioPlayer>(std::current_exception(), this);
        if (_audioSource) _audioSource->Stop();
        // The next Play tries the load again.
        _isLoaded = false;
    }
}

void MultipleAmbientAudioPlayer::Describe(Type<MultipleAmbientAudioPlayer>& type) {
    using Self = MultipleAmbientAudioPlayer;
    type.Base<AAmbientAudioPlayer>()
        .GuidField<AudioClip>("_clips", &Self::_clips)
        .Field("_volumeVariation", &Self::_volumeVariation)
        .Field("_pitchVariation", &Self::_pitchVariation)
        .Field("_randomTimeBetweenClips", &Self::_randomTimeBetweenClips)
        .Field("_playModeWhenManyClips", &Self::_playModeWhenManyClips);
}

void MultipleAmbientAudioPlayer::Play() {
    // A second Play must not register the update call twice.
    if (std::exchange(_isPlaying, true)) return;
    Toolbox::Get<IUpdateService>()->AddUpdateCall(this, UpdateSchedule::EveryFrame);
}

void MultipleAmbientAudioPlayer::Stop() {
    StopRunning();
    _audioSource->Stop();
}

void MultipleAmbientAudioPlayer::StopRunning() {
    if (!std::exchange(_isPlaying, false)) return;
    // Lets the next Play start a clip at its first update instead of waiting out the old pause.
    _timeUntilNextPlay = 0;
    if (const auto ticker = Toolbox::Get<IUpdateService>()) ticker->RemoveUpdateCall(this);
}

void MultipleAmbientAudioPlayer::OnUpdate(float) {
    // Updates go on during a load, and without this check each would start another.
    if (!_isPlaying || _isLoadingClip) return;
    if (const float now = Toolbox::Get<ITimeService>()->Time(); now >= _timeUntilNextPlay) PlayNextAsync(now);
}

Task<> MultipleAmbientAudioPlayer::PlayNextAsync(float now) {
    _isLoadingClip = true;
    try {
        const auto clip = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AudioClip>(_clips[NextIndex()]);
        // This also clears _isPlaying, so the block below is skipped when the source is gone.
        if (!_audioSource) StopRunning();
        if (_isPlaying) {
            // Counted from the update that began the load, so loading time eats into the pause: at
            // 10, a clip of 4 seconds and a draw of 2 give 16.
            _timeUntilNextPlay = now + clip->Length() + Draw(_randomTimeBetweenClips);
            _audioSource->volume = Draw(_volumeVariation);
            _audioSource->pitch = Draw(_pitchVariation);
            _audioSource->SetClip(clip);
            _audioSource->Play();
        }
    } catch (...) {
        Log::Exception<MultipleAmbientAudioPlayer>(std::current_exception(), this);
        // A failed load ends the run until Play is called again.
        StopRunning();
    }
    _isLoadingClip = false;
}

std::size_t MultipleAmbientAudioPlayer::NextIndex() {
    const int count = static_cast<int>(_clips.size());
    if (count == 0) throw std::out_of_range("There are no clips to play");
    const bool isRandom = _playModeWhenManyClips == PlayModeWhenManyClips::PlayRandomly;
    const int drawn = isRandom ? Random::Range(0, count) : _lastPlayedIndex;
    // In sequence the drawn index equals the last one, so it moves on: with three clips, 1 gives 2
    // and 2 gives 0. A random draw that repeats the last index moves on likewise, so no clip
    // follows itself unless it is the only one.
    _lastPlayedIndex = (drawn == _lastPlayedIndex ? drawn + 1 : drawn) % count;
    return static_cast<std::size_t>(_lastPlayedIndex);
}

}  // namespace VEK::Pelora
