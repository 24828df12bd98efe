#pragma once

#include "app/api/IUpdateService.h"
#include "dialogue/api/ConversationActor.h"

namespace Engine {
class Renderer;
}

namespace VEK::Pelora {

/// The face of an actor's model: three textured parts, of which the eyes blink and the mouth talks.
class ActorFaceController : public Component, public IUpdateCallback {
public:
    static void Describe(Type<ActorFaceController>& type);

    void SetTextures(const Ref<Texture>& brows, const Ref<Texture>& eyes, const Ref<Texture>& mouth);
    void SetBlinkProperties(const BlinkProperties& properties);
    /// `speed` is in frames per second. Without a positive one, the mouth stays at the first frame.
    void SetSpeechAnimationProperties(std::vector<Ref<Texture>> textures, float speed);
    void AnimateSpeech(bool animate);

    void OnUpdate(float deltaTime) override;

private:
    static constexpr float kTimeMinute = 60;
    static constexpr float kNever = std::numeric_limits<float>::max();

    /// A part without a renderer ignores everything.
    struct ActorFaceComponent {
        static void Describe(Type<ActorFaceComponent>& type);
        void Show(const Ref<Texture>& texture) const;

        Ref<Renderer> _renderer;
        Ref<Texture> DefaultTexture;  ///< that of the present state
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void StepSpeech(float time);
    void StepBlink(float time);

    ActorFaceComponent _brows;
    ActorFaceComponent _eyes;
    ActorFaceComponent _mouth;

    std::vector<Ref<Texture>> _speechTextures;
    bool _animateSpeech = false;
    int _speechFrameIndex = 0;
    float _speechFrameDuration = 0;
    float _nextSpeechFrameTime = kNever;

    Ref<Texture> _blinkTexture;
    Vector2 _blinkDelay;
    Vector2 _blinkDuration;
    float _nextBlinkTime = kNever;
    bool _currentlyBlinking = false;
};

}  // namespace VEK::Pelora
