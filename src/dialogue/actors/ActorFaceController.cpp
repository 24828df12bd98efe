/*
 * Animates an actor's face by swapping the textures of brows, eyes and mouth. SetTextures stores
 * the resting textures, to which blinking and speech return. Two further setters supply timing and
 * frames, and AnimateSpeech starts or stops the mouth. While the component is enabled, an update
 * every frame steps both animations against the time service.
 */
#include "dialogue/actors/ActorFaceController.h"

#include <cmath>

#include "app/api/ITimeService.h"
#include "app/api/ShaderIds.h"
#include "app/api/Toolbox.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace VEK::Pelora {
namespace {

float Now() {
    return Toolbox::Get<ITimeService>()->Time();
}
float RandomIn(Vector2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

void ActorFaceController::ActorFaceComponent::Describe(Type<ActorFaceComponent>& type) {
    type.Field("_renderer", &ActorFaceComponent::_renderer).Shorthand("_renderer");
}

void ActorFaceController::ActorFaceComponent::Show(const Ref<Texture>& texture) const {
    if (_renderer) _renderer->OwnMaterial()->SetTexture(ShaderIds::MainTex, texture);
}

void ActorFaceController::Describe(Type<ActorFaceController>& type) {
    type.Field("_brows", &ActorFaceController::_brows)
        .Field("_eyes", &ActorFaceController::_eyes)
        .Field("_mouth", &ActorFaceController::_mouth);
}

void ActorFaceController::SetTextures(const Ref<Texture>& brows, const Ref<Texture>& eyes, const Ref<Texture>& mouth) {
    // The assignment stores the resting texture and passes it on to be shown at once.
    _brows.Show(_brows.DefaultTexture = brows);
    _eyes.Show(_eyes.DefaultTexture = eyes);
    _mouth.Show(_mouth.DefaultTexture = mouth);
}

void ActorFaceController::SetBlinkProperties(const BlinkProperties& properties) {
    _blinkTexture = properties.Texture;
    // Turns blinks per minute into delays. The ends swap because a higher rate means a shorter
    // delay: with 60 seconds to the minute, rates of 10 to 20 give 3 to 6 seconds.
    _blinkDelay = {kTimeMinute / properties.BlinkRateRange.y, kTimeMinute / properties.BlinkRateRange.x};
    // Milliseconds to seconds: 150 becomes 0.15.
    _blinkDuration = properties.BlinkDurationRange * 0.001f;
    _nextBlinkTime = _blinkTexture && _eyes._renderer ? Now() + RandomIn(_blinkDelay) : kNever;
}

void ActorFaceController::SetSpeechAnimationProperties(std::vector<Ref<Texture>> textures, float speed) {
    _speechTextures = std::move(textures);
    // The old index could lie beyond the end of a shorter new list.
    _speechFrameIndex = 0;
    // The speed is in frames per second, so 8 gives 0.125 seconds a frame; 0 or less gives 0,
    // which stands for no animation.
    _speechFrameDuration = speed > 0 ? 1 / speed : 0;
    // Stops running speech, since StepSpeech would otherwise index an empty list or divide by
    // zero.
    if (_speechTextures.empty() || _speechFrameDuration == 0) _animateSpeech = false;
}

void ActorFaceController::AnimateSpeech(bool animate) {
    const bool speaks = animate && !_speechTextures.empty() && _mouth._renderer;
    // A single texture is shown as a still for as long as the actor speaks.
    _animateSpeech = speaks && _speechTextures.size() > 1 && _speechFrameDuration > 0;
    if (_animateSpeech) _nextSpeechFrameTime = Now() + _speechFrameDuration;
    _mouth.Show(speaks ? _speechTextures.front() : _mouth.DefaultTexture);
}

void ActorFaceController::OnUpdate(float) {
    StepSpeech(Now());
    StepBlink(Now());
}

void ActorFaceController::OnEnabled() {
    Toolbox::Get<IUpdateService>()->AddUpdateCall(this, UpdateSchedule::EveryFrame);
}

void ActorFaceController::OnDisabled() {
    // The service may already be gone when the component is disabled.
    if (const auto updates = Toolbox::Get<IUpdateService>()) updates->RemoveUpdateCall(this);
}

void ActorFaceController::StepSpeech(float time) {
    if (!_animateSpeech || time <= _nextSpeechFrameTime) return;
    _mouth.Show(_speechTextures[_speechFrameIndex]);
    // Moves on by whole frames and skips missed ones. Due at 10.0 with frames of 0.5 and a time of
    // 11.2, ceil(2.4) is 3, so the next is due at 11.5.
    _nextSpeechFrameTime += std::ceil((time - _nextSpeechFrameTime) / _speechFrameDuration) * _speechFrameDuration;
    // Picked at random for the next step, so the same frame can come twice in a row.
    _speechFrameIndex = Random::Range(0, static_cast<int>(_speechTextures.size()));
}

void ActorFaceController::StepBlink(float time) {
    if (!(time > _nextBlinkTime)) return;
    _currentlyBlinking = !_currentlyBlinking;
    _eyes.Show(_currentlyBlinking ? _blinkTexture : _eyes.DefaultTexture);
    // The state just entered picks the range: short while the eyes are shut, long until the next
    // blink.
    _nextBlinkTime = time + RandomIn(_currentlyBlinking ? _blinkDuration : _blinkDelay);
}

}  // namespace VEK::Pelora
