/*
 * Keeps the mixer's listeners in the order they were enabled; the mixer uses the last.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace Engine {

void AudioListener::OnEnabled() {
    Global<AudioMixer>()._listeners.emplace_back(this);
}

void AudioListener::OnDisabled() {
    std::erase(Global<AudioMixer>()._listeners, this);
}

}  // namespace Engine
