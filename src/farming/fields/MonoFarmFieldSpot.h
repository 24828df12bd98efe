/*
 * Holds the scene side of one field: the refs of its ground models, and a clip with sounds for
 * each kind of work. Describe exposes the members to content, and the field actions read them
 * through the getters. Convert hands only the id to the entity, and the actions compare that id
 * with the one of the selected field.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/Conversion.h"
#include "engine/scene/Component.h"
#include "world/api/AnimationEvents.h"

namespace Engine {
// The Ref members and getters need no more than these declarations; code that calls into a clip or
// a graph must include its header.
class AnimationClip;
class GraphOwner;
}  // namespace Engine

namespace VEK::Pelora {

/// A field as it is placed in a scene: its ground models, and how the player works it.
class MonoFarmFieldSpot : public Component, public IConversionStep {
public:
    static void Describe(Type<MonoFarmFieldSpot>& type);

    int BalancingFieldSpotId() const { return _balancingFieldSpotId; }

    // The getters below return references into the component, so a caller that may outlive it must
    // copy.
    const std::string& LockedFieldRef() const { return _lockedFieldRef; }
    const std::string& RawFieldRef() const { return _rawFieldRef; }
    const std::string& PlowFieldRef() const { return _plowFieldRef; }
    const std::string& WaterFieldRef() const { return _waterFieldRef; }

    const Ref<AnimationClip>& PlowAnimationClip() const { return _plowAnimationClip; }
    const Ref<AnimationClip>& SowAnimationClip() const { return _sowAnimationClip; }
    const Ref<AnimationClip>& WaterAnimationClip() const { return _waterAnimationClip; }
    const std::vector<AnimationEventAudio>& PlowAudio() const { return _plowAudio; }
    const std::vector<AnimationEventAudio>& SowAudio() const { return _sowAudio; }
    const std::vector<AnimationEventAudio>& WaterAudio() const { return _waterAudio; }

    void OnGrowthFinished();
    void Convert(Entity entity, EntityWorld& world) override;

private:
    int _balancingFieldSpotId = 0;
    std::string _lockedFieldRef;
    std::string _rawFieldRef;
    Ref<AnimationClip> _plowAnimationClip;
    std::string _plowFieldRef;
    std::vector<AnimationEventAudio> _plowAudio;
    Ref<AnimationClip> _sowAnimationClip;
    std::vector<AnimationEventAudio> _sowAudio;
    Ref<AnimationClip> _waterAnimationClip;
    std::string _waterFieldRef;
    std::vector<AnimationEventAudio> _waterAudio;
    // May be empty, in which case OnGrowthFinished does nothing.
    Ref<GraphOwner> _graphOwnerWhenFinished;
};

}  // namespace VEK::Pelora
