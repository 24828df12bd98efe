#pragma once

#include "app/api/Pelora.h"
#include "dialogue/api/ActorStateType.h"
#include "engine/graphs/DialogueNotices.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace VEK::Pelora {

namespace Balancing {
class CharacterBalancingAsset;
}

class ActorAnimatorController;
class ActorFaceController;
class ActorStateData;

struct BlinkProperties {
    static void Describe(Type<BlinkProperties>& type);

    Vector2 BlinkRateRange{10.62f, 28.86f};  ///< blinks per minute
    Vector2 BlinkDurationRange{100, 150};    ///< milliseconds
    Ref<Engine::Texture> Texture;            ///< closed eyes; without it the actor never blinks
};

/// A speaking character. It is a component of a template that is never instantiated, so its model and state last from
/// one view to the next.
class ConversationActor : public DialogueActor {
public:
    /// The actor stands on the spot that has its number in the list of actors.
    static constexpr int kDefaultActorSpot = -1;

    static void Describe(Type<ConversationActor>& type);

    const Ref<Balancing::CharacterBalancingAsset>& Balancing() const { return _balancing; }
    const std::string& ModelGuid() const { return _modelGuid; }
    /// Empty for an actor without a name plate.
    const Ref<LocalizationKey>& NameKey() const { return _nameKey; }
    const Ref<SceneObject>& Model() const { return _model; }
    int ActorSpot() const { return _actorSpot; }
    void SetActorSpot(int spot) { _actorSpot = spot; }
    /// Its spot as the actor of that number.
    int SpotOr(int index) const { return _actorSpot == kDefaultActorSpot ? index : _actorSpot; }

    /// False again once its model has been destroyed.
    bool IsInitialized() const { return _isInitialized && _model; }
    void Initialize(const Ref<SceneObject>& model);
    void Dispose();
    /// Called at once, or at the next `Initialize`.
    void AddReadyListener(const Callback<>& listener);
    void RemoveReadyListener(const Callback<>& listener) { _listeners.Remove(listener); }

    // A state that the actor has no record of is logged and ignored.
    void SetState(ActorStateType state);
    void SetAnimationState(ActorStateType state);
    void SetFaceState(ActorStateType state);
    void SetTemporaryState(ActorStateType state);
    void SetTemporaryStateTalking();
    /// Back to the states last set.
    void StopTemporaryState();
    /// One loop of it, and then back to whatever was playing or has been asked for since.
    void PlayAnimationOnce(ActorStateType state);

private:
    Ref<ActorStateData> FindState(ActorStateType state) const;
    void PlayAnimationAfterOnce(const Ref<ActorStateData>& record);
    void PlayFace(const Ref<ActorStateData>& record);

    Ref<Texture> portrait;
    Ref<Sprite> portraitSprite;
    Vector3 dialoguePosition;
    Ref<Balancing::CharacterBalancingAsset> _balancing;
    std::string _modelGuid;
    Ref<LocalizationKey> _nameKey;
    std::vector<Ref<Texture>> _talkingFrames;
    float _talkingSpeed = 7.5f;
    BlinkProperties _blinkProperties;
    std::vector<Ref<ActorStateData>> _states;

    Ref<SceneObject> _model;
    int _actorSpot = kDefaultActorSpot;
    bool _isInitialized = false;
    Ref<ActorFaceController> _faceController;
    Ref<ActorAnimatorController> _animatorController;
    ActorStateType _animationState = ActorStateType::Default;
    ActorStateType _faceState = ActorStateType::Default;
    Signal<> _listeners;
};

}  // namespace VEK::Pelora
