/*
 * Shared steps that spot actions put together: blocking input, waiting for the player's characters
 * to arrive, turning them to an object and playing a clip with sounds. The instance methods
 * collect their targets through queries and start one task per character, joined by WhenAll, while
 * the overloads that take an explicit object do the work for just one. PlayAnimations chains turn
 * and clip for each character but does not wait for arrival, so a caller that needs the character
 * in place awaits WaitUntilDestinationReachedAsync first.
 */
#include "farming/api/InteractableCommonActions.h"

#include "app/api/AnimatorIds.h"
#include "app/api/TaskUtils.h"
#include "app/api/Toolbox.h"
#include "engine/animation/Animator.h"
#include "engine/tweens/TransformTweens.h"
#include "presentation/api/AudioAssetReference.h"
#include "presentation/api/ISoundMappingService.h"
#include "world/api/CharacterEquippedTool.h"
#include "world/api/EntityTags.h"
#include "world/api/InputReadingSystem.h"
#include "world/api/NavAgent.h"

namespace VEK::Pelora {
namespace {

// Arrival is polled, so a wait can end about this much later than the agent's actual arrival.
constexpr int kArrivalPollMilliseconds = 50;
/// The player is released while the clip plays out.
constexpr float kAwaitedShareOfClip = 0.75f;

// Two sources are independent: the entries listed for this event, and the sound the event itself
// carries. Both can play for one event, and several entries with the same event all play.
void PlaySoundsOf(const Ref<ScriptableAnimationEvent>& animationEvent,
                  const std::vector<AnimationEventAudio>& audioEvents, Vector3 position) {
    const auto play = [&](const Ref<AudioAssetReference>& sound) {
        if (sound) Toolbox::Get<ISoundMappingService>()->Play(sound->Id(), position);
    };
    for (const AnimationEventAudio& audio : audioEvents) {
        if (audio.WhenEvent == animationEvent) play(audio.AudioToPlay);
    }
    if (const auto withSound = animationEvent.As<PlaySoundAnimationEvent>()) play(withSound->AssetToPlayOnEvent());
}

}  // namespace

InteractableCommonActions::TryPlaySoundOnEvent::TryPlaySoundOnEvent(Vector3 position,
                                                                    Ref<AnimationEventHandler> animationEventHandler,
                                                                    std::vector<AnimationEventAudio> audioEvents) {
    // Leaves the handler field empty, which tells the destructor that there is nothing to remove.
    // With an empty list, not even a sound carried by the event itself is played from here.
    if (!animationEventHandler || audioEvents.empty()) return;
    _animationEventHandler = std::move(animationEventHandler);
    // Position and list are held by value, because the listener outlives the constructor's
    // arguments. The sounds therefore stay where the character stood at the start.
    _listener = [position, audioEvents = std::move(audioEvents)](const Ref<ScriptableAnimationEvent>& animationEvent) {
        PlaySoundsOf(animationEvent, audioEvents, position);
    };
    _animationEventHandler->OnAnimationEvent.Add(_listener);
}

InteractableCommonActions::TryPlaySoundOnEvent::~TryPlaySoundOnEvent() {
    if (_animationEventHandler) _animationEventHandler->OnAnimationEvent.Remove(_listener);
}

void InteractableCommonActions::SetInputActive(EntityWorld& world, bool shouldBeActive,
                                               std::type_index blockingSource) {
    const auto input = world.System<InputReadingSystem>();
    // The source is passed both ways, so the call that unblocks has to name the same type as the
    // one that blocked.
    shouldBeActive ? input->UnBlockInput(blockingSource) : input->BlockInput(blockingSource);
}

// A character must have all five records to match. One without a NavAgent is therefore missing
// from GetPlayerAnimators() too.
EntityQuery InteractableCommonActions::Players() const {
    return _world->With<Character, PlayerOwnership, Animator, AnimationEventHandler, NavAgent>();
}

Ref<CharacterEquippedTool> InteractableCommonActions::GetPlayerEquippedTool() const {
    return _world->Find<CharacterEquippedTool>(
        _world->With<Character, PlayerOwnership, CharacterEquippedTool>().First());
}

std::vector<Ref<Animator>> InteractableCommonActions::GetPlayerAnimators() const {
    return Players().Records<Animator>();
}

std::vector<Ref<NavAgent>> InteractableCommonActions::GetPlayerAgents() const {
    return Players().Records<NavAgent>();
}

Task<> InteractableCommonActions::WaitUntilDestinationReachedAsync(const CancellationToken& token) const {
    std::vector<Task<>> waits;
    for (const Ref<NavAgent>& agent : GetPlayerAgents())
        waits.push_back(WaitUntilDestinationReachedAsync(agent, token));
    return WhenAll(waits);
}

Task<> InteractableCommonActions::WaitUntilDestinationReachedAsync(Ref<NavAgent> navMeshAgent,
                                                                   CancellationToken token) {
    // Also ends when the agent is stopped or gone, so completion does not prove arrival. An agent
    // that is already there finishes without any delay.
    while (navMeshAgent && !navMeshAgent->isDestinationReached && !navMeshAgent->isStopped()) {
        co_await Delay(kArrivalPollMilliseconds, token);
    }
}

Task<> InteractableCommonActions::RotateToObjectAsync(Vector3 lookAtPosition, float rotationSpeed) const {
    std::vector<Task<>> turns;
    for (const Ref<NavAgent>& agent : GetPlayerAgents())
        turns.push_back(RotateToObjectAsync(agent->GetSceneObject(), lookAtPosition, rotationSpeed));
    return WhenAll(turns);
}

// The wait takes rotationSpeed as seconds: 0.5 holds the caller for half a second, and a larger
// value holds it longer, whatever the angle. The delay is needed because the tween call itself is
// not awaited.
Task<> InteractableCommonActions::RotateToObjectAsync(Ref<SceneObject> objectToRotate, Vector3 lookAtPosition,
                                                      float rotationSpeed) {
    TweenLookAt(objectToRotate, lookAtPosition, rotationSpeed);
    co_await TaskUtils::DelayAsyncSeconds(rotationSpeed);
}

Task<> InteractableCommonActions::PlayAnimations(const Ref<AnimationClip>& animationToPlay,
                                                 const Ref<SceneObject>& targetObject, float rotationSpeed,
                                                 const std::vector<AnimationEventAudio>& audioEvents) const {
    std::vector<Task<>> runs;
    // The references are wrapped in Ref for the task, which goes on after Each has returned.
    Players().Each([&](NavAgent& agent, Animator& animator) {
        runs.push_back(
            RotateAndAnimateAsync(&agent, &animator, targetObject, rotationSpeed, animationToPlay, audioEvents));
    });
    return WhenAll(runs);
}

// Takes its arguments by value, since it suspends during the turn and the caller's references may
// be gone by then. Without a target the clip starts at once.
Task<> InteractableCommonActions::RotateAndAnimateAsync(Ref<NavAgent> agent, Ref<Animator> animator,
                                                        Ref<SceneObject> targetObject, float rotationSpeed,
                                                        Ref<AnimationClip> clip,
                                                        std::vector<AnimationEventAudio> audioEvents) {
    if (targetObject && agent)
        co_await RotateToObjectAsync(agent->GetSceneObject(), targetObject->Position(), rotationSpeed);
    if (animator) co_await PlayAnimationAsync(agent, animator, clip, std::move(audioEvents));
}

Task<> InteractableCommonActions::PlayAnimationAsync(Ref<NavAgent> agent, Ref<Animator> animator,
                                                     Ref<AnimationClip> clip,
                                                     std::vector<AnimationEventAudio> audioEvents) {
    // The previous avoidance is kept here and put back after the wait.
    const ObstacleAvoidance avoidance = std::exchange(agent->obstacleAvoidanceType, ObstacleAvoidance::None);
    // Subscribed before the trigger, so that early events are heard, and unsubscribed when this
    // coroutine ends. Events in the last quarter of the clip are thus no longer heard here.
    const TryPlaySoundOnEvent sounds(animator->Position(), animator->GetComponent<AnimationEventHandler>(),
                                     std::move(audioEvents));
    // The clip has to be in place under this name before the trigger starts the animation.
    animator->SetController(animator->Controller()->WithOverride(AnimatorIds::kSingleAnimationClipName, clip));
    animator->SetTrigger(AnimatorIds::SingleAnimation);
    // A clip of 2 seconds is awaited for 2 * 1000 * 0.75 = 1500 ms.
    co_await Delay(TruncateToInt(clip->Length() * 1000 * kAwaitedShareOfClip));
    // Tested again, as the agent may have vanished during the delay.
    if (agent) agent->obstacleAvoidanceType = avoidance;
}

}  // namespace VEK::Pelora
