/*
 * Holds what a scene says about one gather spot and hands its two ids to the entity world.
 * Describe names the fields for loading and checks the group id, and Convert copies group and spot
 * id into entity components. The spawn system then reads the visual override from the component
 * itself, while the gather action reads the animation, tool and sounds and finds the spot's entity
 * by its id.
 */
#pragma once

#include "content/api/BalancingDataContainer.h"
#include "engine/entities/Conversion.h"
#include "farming/gathering/GatherRecords.h"
#include "presentation/api/AudioAssetReference.h"
#include "world/api/AnimationEvents.h"
#include "world/api/CharacterEquippedTool.h"

namespace VEK::Pelora {

/// Marks the part of a scene within which gather spot ids are handed out.
class GatherSpotIdGeneratorRoot : public Component {};

/// A place that the server fills with a resource, and how gathering there looks and sounds.
class MonoGatherSpot : public Component, public IConversionStep {
public:
    static void Describe(Type<MonoGatherSpot>& type) {
        using T = MonoGatherSpot;
        type.Field("_balancingGatherGroupId", &T::_balancingGatherGroupId)
            .Field("_gatherAnimationClipRef", &T::_gatherAnimationClipRef)
            .Field("_toolRef", &T::_toolRef)
            .Field("_attachToolToBodyPart", &T::_attachToolToBodyPart)
            .Field("_audioWhenEvents", &T::_audioWhenEvents)
            .Field("_gatheringSound", &T::_gatheringSound)
            .Field("_gatheringFinishedSound", &T::_gatheringFinishedSound)
            .Field("_gatheringItemDropSound", &T::_gatheringItemDropSound)
            .Field("_gatheringSpecialItemDropSound", &T::_gatheringSpecialItemDropSound)
            .Field("_visualOverride", &T::_visualOverride)
            .Field("_gatherSpotId", &T::_gatherSpotId)
            .Check([](const T& spot, ContentCheck& check) {
                // Checks the group id against the balancing table, because the gather action looks
                // up the group's requirements by this id.
                RequireRowIfWritten<gatherGroupType>(check, spot._balancingGatherGroupId);
            });
    }

    int BalancingGatherGroupId() const { return _balancingGatherGroupId; }
    int GatherSpotId() const { return _gatherSpotId; }
    const std::string& GatherAnimationClipRef() const { return _gatherAnimationClipRef; }
    const std::string& ToolRef() const { return _toolRef; }
    CharacterEquippedTool::BodyAnchor AttachToolToBodyPart() const { return _attachToolToBodyPart; }
    const std::vector<AnimationEventAudio>& AudioWhenEvents() const { return _audioWhenEvents; }
    const Ref<AudioAssetReference>& GatheringSound() const { return _gatheringSound; }
    const Ref<AudioAssetReference>& GatheringFinishedSound() const { return _gatheringFinishedSound; }
    const Ref<AudioAssetReference>& GatheringItemDropSound() const { return _gatheringItemDropSound; }
    const Ref<AudioAssetReference>& GatheringSpecialItemDropSound() const { return _gatheringSpecialItemDropSound; }
    /// The GUID of a model that is shown whatever the resource; usually empty.
    const std::string& VisualOverride() const { return _visualOverride; }

    // The entity gets copies of the ids, so both fields must have their final values before the
    // conversion runs.
    void Convert(Entity entity, EntityWorld& world) override {
        world.Add(entity, GatherGroup{_balancingGatherGroupId});
        world.Add(entity, GatherSpot{_gatherSpotId});
    }

private:
    int _balancingGatherGroupId = 0;
    std::string _gatherAnimationClipRef;
    // When this is empty no tool is put in the player's hand, and the body part below has no
    // effect.
    std::string _toolRef;
    CharacterEquippedTool::BodyAnchor _attachToolToBodyPart = CharacterEquippedTool::BodyAnchor::RightHand;
    std::vector<AnimationEventAudio> _audioWhenEvents;
    Ref<AudioAssetReference> _gatheringSound;
    Ref<AudioAssetReference> _gatheringFinishedSound;
    Ref<AudioAssetReference> _gatheringItemDropSound;
    Ref<AudioAssetReference> _gatheringSpecialItemDropSound;
    std::string _visualOverride;
    // The gather action looks for its entity by this id alone, without the group, so spots that
    // can be selected at the same time need different ids. It is -1 until one is written.
    int _gatherSpotId = -1;
};

}  // namespace VEK::Pelora
