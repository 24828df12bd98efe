/*
 * Ties an ambient sound to the enabling and disabling of its component, and checks the audio
 * source that an author has set up. Subclasses supply Play and Stop and say through _wantsLoop
 * whether the source must loop. Faults make the asset invalid, while advice is only reported.
 */
#include "presentation/audio/AAmbientAudioPlayer.h"

namespace VEK::Pelora {

void AAmbientAudioPlayer::Describe(Type<AAmbientAudioPlayer>& type) {
    type.Field("_audioSource", &AAmbientAudioPlayer::_audioSource)
        .Field("_shouldPlayOnEnable", &AAmbientAudioPlayer::_shouldPlayOnEnable)
        .Field("_shouldStopOnDisable", &AAmbientAudioPlayer::_shouldStopOnDisable)
        .Operation("Play", &AAmbientAudioPlayer::Play)
        .Operation("Stop", &AAmbientAudioPlayer::Stop)
        .Check(&AAmbientAudioPlayer::Validate);
}

void AAmbientAudioPlayer::OnEnabled() {
    if (_shouldPlayOnEnable) Play();
}

void AAmbientAudioPlayer::OnDisabled() {
    // Stop uses the source without a check of its own, so a missing one is caught here.
    if (_shouldStopOnDisable && _audioSource) Stop();
}

bool AAmbientAudioPlayer::IsAssetValid(std::string& errorEncountered) {
    errorEncountered.clear();
    // Without a source there is nothing to check, and the asset passes.
    if (!_audioSource) return true;
    if (_audioSource->playOnEnable) errorEncountered += "Please turn playOnEnable off on the AudioSource\n";
    if (!_audioSource->group) errorEncountered += "Please add an AudioMixer on the AudioSource Output\n";
    if (_audioSource->loop != _wantsLoop) {
        errorEncountered += _wantsLoop
                                ? "Not looping will result in the sound just playing once\n"
                                : "Loop is not supported in this component, use SingleAmbienAudioPlayer instead\n";
    }
    return errorEncountered.empty();
}

// Needs a source; IsThereSomethingToFix tests for one before it calls this.
std::string AAmbientAudioPlayer::Advice() const {
    std::string advice;
    if (_audioSource->priority < kExpectedPriority) advice += "Please give this AudioSource a lower priority (200+)\n";
    if (_audioSource->spatialBlend < 1) advice += "Please turn SpatialBlend to 3D\n";
    return advice;
}

bool AAmbientAudioPlayer::IsThereSomethingToFix() const {
    // A missing mixer group does not count here, since SetRecommendedParameters does not choose
    // one.
    return _audioSource && (_audioSource->playOnEnable || _audioSource->loop != _wantsLoop || !Advice().empty());
}

void AAmbientAudioPlayer::SetRecommendedParameters() {
    _audioSource->playOnEnable = false;
    _audioSource->loop = _wantsLoop;
    // Only ever raises the number: 128 becomes 200, while 230 stays.
    _audioSource->priority = std::max(_audioSource->priority, kExpectedPriority);
    _audioSource->spatialBlend = 1;
}

}  // namespace VEK::Pelora
