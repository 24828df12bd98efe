/*
 * Graph nodes that read, clear or look up interactable spots and switch their input on or off.
 * Each OnExecute works on the default world or on the objects given as inputs, writes its outputs
 * and reports success through EndAction, which decides how the graph goes on. The selection is not
 * kept here: it is the Selected tag on entities, so the nodes share it through the world. Both
 * activation nodes go through SwitchSpots and differ only in the ids they accept.
 */
#include "farming/spots/nodes/SpotNodes.h"

#include <fmt/format.h>

#include <algorithm>

#include "farming/api/MonoInteractableSpot.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {
namespace {

/// Only what these nodes have switched off is switched on again.
template <class IsMeant>
void SwitchSpots(bool on, IsMeant isMeant) {
    EntityWorld& world = *DefaultWorld();
    // InputDisabled records what was switched off here. Switching on visits only tagged spots, so
    // one disabled by other means stays disabled. Switching off visits only untagged ones, so a
    // repeated call changes nothing.
    const EntityQuery spots = on ? world.With<InputDisabled>() : world.With<>().Without<InputDisabled>();
    spots.Each([&](Entity entity, const InteractableSpot& id, MonoInteractableSpot& spot) {
        if (!isMeant(id.Id)) return;
        spot.SetEnabled(on);
        // The tag has to change together with the spot itself, or the next call would pick the
        // wrong spots.
        on ? world.Remove<InputDisabled>(entity) : world.Add<InputDisabled>(entity);
    });
}

}  // namespace

void GetSelectedInteractableNode::Describe(Type<GetSelectedInteractableNode>& type) {
    type.Field("OutSelectedId", &GetSelectedInteractableNode::OutSelectedId);
}

void GetSelectedInteractableNode::OnExecute() {
    const std::vector<InteractableSpot> selected = DefaultWorld()->With<Selected>().Records<InteractableSpot>();
    // With several spots selected the first record counts. With none, the output keeps its earlier
    // value.
    if (!selected.empty()) OutSelectedId.Set(selected.front().Id);
    EndAction(!selected.empty());
}

void DeselectAnyInteractableSpotNode::OnExecute() {
    const EntityQuery selected = DefaultWorld()->With<Selected, InteractableSpot>();
    // Read before the tags are removed, since the result must tell whether there was a selection
    // beforehand.
    const bool wasAnySelected = !selected.IsEmpty();
    selected.RemoveFromAll<Selected>();
    EndAction(wasAnySelected);
}

void InteractableIdToIntNode::Describe(Type<InteractableIdToIntNode>& type) {
    type.Field("InInteractableId", &InteractableIdToIntNode::InInteractableId)
        .Field("OutId", &InteractableIdToIntNode::OutId);
}

std::string InteractableIdToIntNode::Info() const {
    return fmt::format("{0} = {1}.Id", OutId, InInteractableId);
}

void InteractableIdToIntNode::OnExecute() {
    OutId.Set(InInteractableId->Id());
    EndAction(true);
}

void FindInteractableTransformNode::Describe(Type<FindInteractableTransformNode>& type) {
    type.Field("InInteractableId", &FindInteractableTransformNode::InInteractableId)
        .Field("OutTransform", &FindInteractableTransformNode::OutTransform);
}

std::string FindInteractableTransformNode::Info() const {
    return fmt::format("{0} = Find({1})", OutTransform, InInteractableId);
}

void FindInteractableTransformNode::OnExecute() {
    const int id = InInteractableId->Id();
    Ref<SceneObject> found;
    DefaultWorld()->With<>().Each([&](const InteractableSpot& spot, SceneObject& object) {
        // The walk does not stop at a match, so the test on found makes the first spot win when
        // two share an id.
        if (!found && spot.Id == id) found = &object;
    });
    if (found) OutTransform.Set(found);
    EndAction(static_cast<bool>(found));
}

void FindGraphOwnerOnObjectNode::Describe(Type<FindGraphOwnerOnObjectNode>& type) {
    type.Field("InSceneObjectToSearch", &FindGraphOwnerOnObjectNode::InSceneObjectToSearch)
        .Field("InPurposeGraph", &FindGraphOwnerOnObjectNode::InPurposeGraph)
        .Field("InIncludeSearchChildren", &FindGraphOwnerOnObjectNode::InIncludeSearchChildren)
        .Field("OutFoundGraphOwner", &FindGraphOwnerOnObjectNode::OutFoundGraphOwner);
}

void FindGraphOwnerOnObjectNode::OnExecute() {
    const SceneObject& object = *InSceneObjectToSearch.Get();
    const auto provider = InIncludeSearchChildren.Get() ? object.GetComponentInChildren<MonoGraphProvider>()
                                                        : object.GetComponent<MonoGraphProvider>();
    // Without a provider the output stays untouched, whereas a provider without a matching graph
    // overwrites it with null below. Both cases fail.
    if (!provider) return EndAction(false);
    const Ref<GraphOwner> owner = provider->GetGraphOwnerWithMatchingType(InPurposeGraph.Get());
    OutFoundGraphOwner.Set(owner);
    EndAction(static_cast<bool>(owner));
}

void ActivateEveryInteractableNode::Describe(Type<ActivateEveryInteractableNode>& type) {
    type.Field("InShouldDeactivate", &ActivateEveryInteractableNode::InShouldDeactivate);
}

std::string ActivateEveryInteractableNode::Info() const {
    return fmt::format("{0} every interactable", InShouldDeactivate.Get() ? "Deactivate" : "Activate");
}

void ActivateEveryInteractableNode::OnExecute() {
    // The input is phrased the other way round from SwitchSpots: InShouldDeactivate true becomes
    // on = false.
    SwitchSpots(!InShouldDeactivate.Get(), [](int) { return true; });
    EndAction(true);
}

void ActivateTempInteractableNode::Describe(Type<ActivateTempInteractableNode>& type) {
    type.Field("InSpot", &ActivateTempInteractableNode::InSpot)
        .Field("InShouldActivate", &ActivateTempInteractableNode::InShouldActivate);
}

std::string ActivateTempInteractableNode::Info() const {
    return fmt::format("{0} interactables in {1}", InShouldActivate.Get() ? "Activate" : "Deactivate", InSpot);
}

void ActivateTempInteractableNode::OnExecute() {
    const std::vector<Ref<InteractableId>> listed = InSpot.Get();
    SwitchSpots(InShouldActivate.Get(), [&](int id) {
        // Spots are matched by id number, so with ids 3 and 5 listed, spot 4 is left alone. An
        // empty list matches nothing, and the node still succeeds.
        return std::ranges::any_of(listed, [id](const auto& each) { return each->Id() == id; });
    });
    EndAction(true);
}

}  // namespace VEK::Pelora
