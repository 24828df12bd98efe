/*
 * Drives a character's model by turning a state into an animator trigger and a set of face
 * textures. Every state request looks up a record through FindState, and the animator and face
 * controllers found by Initialize carry it out. The lasting animation state and face state are
 * remembered separately; temporary states change what is shown but not what is remembered, which
 * is how StopTemporaryState finds its way back. Without controllers the requests show nothing,
 * though lasting states are still remembered.
 */
#include "dialogue/api/ConversationActor.h"

#include <fmt/core.h>

#include "app/api/Log.h"
#include "content/api/CharacterBalancingAsset.h"
#include "dialogue/actors/ActorAnimatorController.h"
#include "dialogue/actors/ActorFaceController.h"
#include "dialogue/actors/ActorStateData.h"
#include "engine/render/Sprite.h"

namespace VEK::Pelora {

void BlinkProperties::Describe(Type<BlinkProperties>& type) {
    type.Field("BlinkRateRange", &BlinkProperties::BlinkRateRange)
        .Field("BlinkDurationRange", &BlinkProperties::BlinkDurationRange)
        .Field("Texture", &BlinkProperties::Texture);
}

void ConversationActor::Describe(Type<ConversationActor>& type) {
    type.Field("portrait", &ConversationActor::portrait)
        .Field("portraitSprite", &ConversationActor::portraitSprite)
        .Field("dialoguePosition", &ConversationActor::dialoguePosition)
        .Field("_balancing", &ConversationActor::_balancing)
        .Field("_modelGuid", &ConversationActor::_modelGuid)
        .Field("_nameKey", &ConversationActor::_nameKey)
        .Field("_talkingFrames", &ConversationActor::_talkingFrames)
        .Field("_talkingSpeed", &ConversationActor::_talkingSpeed)
        .Field("_blinkProperties", &ConversationActor::_blinkProperties)
        .Field("_states", &ConversationActor::_states)
        .Property("Model", &ConversationActor::Model);
}

// The controllers are looked up before the state is set and the listeners are called, so a
// listener finds a ready actor that already stands in Idle.
void ConversationActor::Initialize(const Ref<SceneObject>& model) {
    _animatorController = model->GetComponentInChildren<ActorAnimatorController>();
    _model = model;
    _isInitialized = true;
    // A face controller that is still held is kept and not given the blink properties again.
    if (!_faceController) {
        _faceController = model->GetComponentInChildren<ActorFaceController>();
        if (_faceController) _faceController->SetBlinkProperties(_blinkProperties);
    }
    SetState(ActorStateType::Idle);
    // The list is emptied before the call, so each listener runs for one Initialize only and has
    // to register again for the next.
    std::exchange(_listeners, {}).Raise();
}

void ConversationActor::Dispose() {
    _isInitialized = false;
    _listeners.Clear();
    _faceController = nullptr;
    _animatorController = nullptr;
}

void ConversationActor::AddReadyListener(const Callback<>& listener) {
    if (IsInitialized()) return listener();
    // Removing first keeps a listener that registers twice from being called twice.
    _listeners.Remove(listener);
    _listeners.Add(listener);
}

void ConversationActor::SetState(ActorStateType state) {
    SetAnimationState(state);
    SetFaceState(state);
}

// An unknown state returns before the assignment, so the last valid one stays remembered. The
// state is stored even without an animator controller.
void ConversationActor::SetAnimationState(ActorStateType state) {
    const Ref<ActorStateData> record = FindState(state);
    if (!record) return;
    _animationState = state;
    if (_animatorController) _animatorController->Play(record->AnimationTrigger());
}

void ConversationActor::SetFaceState(ActorStateType state) {
    const Ref<ActorStateData> record = FindState(state);
    if (record) _faceState = state;
    PlayFace(record);
}

void ConversationActor::SetTemporaryState(ActorStateType state) {
    const Ref<ActorStateData> record = FindState(state);
    PlayAnimationAfterOnce(record);
    PlayFace(record);
}

// Moves the mouth over the present face: unlike SetTemporaryState(Talking), it leaves the textures
// of brows, eyes and mouth as they are.
void ConversationActor::SetTemporaryStateTalking() {
    PlayAnimationAfterOnce(FindState(ActorStateType::Talking));
    if (_faceController) _faceController->AnimateSpeech(!_talkingFrames.empty());
}

// Before any lasting state has been set both members are Default, for which FindState returns null
// without logging, so nothing changes.
void ConversationActor::StopTemporaryState() {
    PlayAnimationAfterOnce(FindState(_animationState));
    PlayFace(FindState(_faceState));
}

void ConversationActor::PlayAnimationOnce(ActorStateType state) {
    const Ref<ActorStateData> record = FindState(state);
    if (record && _animatorController) _animatorController->PlayOnce(record->AnimationTrigger());
}

Ref<ActorStateData> ConversationActor::FindState(ActorStateType state) const {
    if (state == ActorStateType::Default) return nullptr;
    // Searches from the back, so of two records for the same state the later one in the list wins.
    // Empty entries are skipped.
    for (auto record = _states.rbegin(); record != _states.rend(); ++record) {
        if (*record && (*record)->ActorState() == state) return *record;
    }
    Log::Error<ConversationActor>(
        fmt::format("ActorStateType: {} not found for ConversationActor: {}", EnumName(state), Name()), this);
    return nullptr;
}

void ConversationActor::PlayAnimationAfterOnce(const Ref<ActorStateData>& record) {
    if (record && _animatorController) _animatorController->PlayAfterOnce(record->AnimationTrigger());
}

void ConversationActor::PlayFace(const Ref<ActorStateData>& record) {
    if (!record || !_faceController) return;
    _faceController->SetTextures(record->TextureBrows(), record->TextureEyes(), record->TextureMouth());
    _faceController->SetSpeechAnimationProperties(_talkingFrames, _talkingSpeed);
    // Compares with Talking itself, so Talking2 and Talking3 do not ask for a moving mouth. The
    // frames and speed are handed over before the animation is switched on.
    _faceController->AnimateSpeech(record->ActorState() == ActorStateType::Talking && !_talkingFrames.empty());
}

}  // namespace VEK::Pelora
