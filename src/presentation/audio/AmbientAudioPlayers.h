/*
 * Declares the looping player and the player of several clips. Each tells its base class through
 * the constructor whether the source should loop, and the base calls Play and Stop as the
 * component is enabled and disabled.
 */
#pragma once

#include "app/api/IUpdateService.h"
#include "presentation/audio/AAmbientAudioPlayer.h"

namespace VEK::Pelora {

/// Loops one clip.
class SingleAmbientAudioPlayer : public AAmbientAudioPlayer {
public:
    static void Describe(Type<SingleAmbientAudioPlayer>& type);

    SingleAmbientAudioPlayer() : AAmbientAudioPlayer(true) {}

    void Play() override;
    void Stop() override;

private:
    Task<> LoadAndPlayAsync();

    std::string _clipGuid;
    bool _isLoaded = false;
    // The latest request, kept apart from _isLoaded because Stop can come while the clip is still
    // loading.
    bool _isWanted = false;
};

/// Plays clips one after another, with pauses.
class MultipleAmbientAudioPlayer : public AAmbientAudioPlayer, public IUpdateCallback {
public:
    enum class PlayModeWhenManyClips { PlaySequentially, PlayRandomly };

    static void Describe(Type<MultipleAmbientAudioPlayer>& type);

    // The source must not loop, since this player times the start of each clip itself.
    MultipleAmbientAudioPlayer() : AAmbientAudioPlayer(false) {}

    void Play() override;
    void Stop() override;
    void OnUpdate(float deltaTime) override;
    bool HasMoreThanOneClip() const { return _clips.size() > 1; }

private:
    Task<> PlayNextAsync(float now);
    std::size_t NextIndex();
    void StopRunning();

    std::vector<std::string> _clips;
    // Ranges, from x to y.
    Vector2 _volumeVariation{1, 1};
    Vector2 _pitchVariation{1, 1};
    // Seconds of pause, drawn anew for each clip and added to its length.
    Vector2 _randomTimeBetweenClips{0, 0};
    PlayModeWhenManyClips _playModeWhenManyClips = PlayModeWhenManyClips::PlayRandomly;

    bool _isPlaying = false;
    // Stays set across a Stop until the pending load has ended.
    bool _isLoadingClip = false;
    /// The game time at which the next clip starts.
    float _timeUntilNextPlay = 0;
    // Survives Stop, so a new run carries on from here.
    int _lastPlayedIndex = 0;
};

}  // namespace VEK::Pelora
