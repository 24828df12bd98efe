#pragma once

#include "app/api/AssetCallbacks.h"
#include "engine/audio/AudioSource.h"

namespace VEK::Pelora {

/// Drives an audio source of its own, outside the pool.
class AAmbientAudioPlayer : public Component, public IValidateAssetCallbackReceiver {
public:
    /// Ambience gives way to the game's other sounds.
    static constexpr int kExpectedPriority = 200;

    static void Describe(Type<AAmbientAudioPlayer>& type);

    virtual void Play() = 0;
    virtual void Stop() = 0;

    bool IsAssetValid(std::string& errorEncountered) override;
    /// What an author should look at, one line each. Unlike the faults above, these do not stop the packer.
    std::string Advice() const;
    bool IsThereSomethingToFix() const;
    void SetRecommendedParameters();

protected:
    explicit AAmbientAudioPlayer(bool wantsLoop) : _wantsLoop(wantsLoop) {}

    Ref<AudioSource> _audioSource;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool _wantsLoop;
    bool _shouldPlayOnEnable = true;
    bool _shouldStopOnDisable = true;
};

}  // namespace VEK::Pelora
