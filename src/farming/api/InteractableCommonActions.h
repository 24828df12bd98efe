#pragma once

#include <typeindex>

#include "engine/entities/EntityWorld.h"
#include "world/api/AnimationEvents.h"

namespace Engine {
class AnimationClip;
class Animator;
}  // namespace Engine

namespace VEK::Pelora {

class CharacterEquippedTool;
class NavAgent;

/// The steps that most actions share. A cheap value; with no player character every step ends at once.
class InteractableCommonActions {
public:
    /// While it exists, plays the sounds of a character's animation events; none at all when the list is empty.
    class TryPlaySoundOnEvent {
    public:
        TryPlaySoundOnEvent(Vector3 position, Ref<AnimationEventHandler> animationEventHandler,
                            std::vector<AnimationEventAudio> audioEvents);
        TryPlaySoundOnEvent(const TryPlaySoundOnEvent&) = delete;
        TryPlaySoundOnEvent& operator=(const TryPlaySoundOnEvent&) = delete;
        ~TryPlaySoundOnEvent();

    private:
        Ref<AnimationEventHandler> _animationEventHandler;
        Callback<void(Ref<ScriptableAnimationEvent>)> _listener;
    };

    explicit InteractableCommonActions(Ref<EntityWorld> world = DefaultWorld()) : _world(std::move(world)) {}

    /// For a block that does not fit one scope; otherwise use an `InputBlock`.
    static void SetInputActive(EntityWorld& world, bool shouldBeActive, std::type_index blockingSource);

    Ref<CharacterEquippedTool> GetPlayerEquippedTool() const;
    /// Equal indexes of the two lists belong to one character.
    std::vector<Ref<Animator>> GetPlayerAnimators() const;
    std::vector<Ref<NavAgent>> GetPlayerAgents() const;

    /// Until the player has arrived or was stopped.
    Task<> WaitUntilDestinationReachedAsync(const CancellationToken& token = {}) const;
    static Task<> WaitUntilDestinationReachedAsync(Ref<NavAgent> navMeshAgent, CancellationToken token);

    /// Turns about the vertical axis; the speed is the turn's length in seconds.
    Task<> RotateToObjectAsync(Vector3 lookAtPosition, float rotationSpeed) const;
    static Task<> RotateToObjectAsync(Ref<SceneObject> objectToRotate, Vector3 lookAtPosition, float rotationSpeed);

    /// Turns the player to the target, if any, and plays the clip. Ends after three quarters of the clip.
    Task<> PlayAnimations(const Ref<AnimationClip>& animationToPlay, const Ref<SceneObject>& targetObject,
                          float rotationSpeed, const std::vector<AnimationEventAudio>& audioEvents) const;

private:
    static Task<> RotateAndAnimateAsync(Ref<NavAgent> agent, Ref<Animator> animator, Ref<SceneObject> targetObject,
                                        float rotationSpeed, Ref<AnimationClip> clip,
                                        std::vector<AnimationEventAudio> audioEvents);
    static Task<> PlayAnimationAsync(Ref<NavAgent> agent, Ref<Animator> animator, Ref<AnimationClip> clip,
                                     std::vector<AnimationEventAudio> audioEvents);
    EntityQuery Players() const;

    Ref<EntityWorld> _world;
};

}  // namespace VEK::Pelora
