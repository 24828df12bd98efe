/*
 * Finds the anchors on a character's model and hangs tools from them. Attaching and looking up
 * both go through `AnchorToTransform`, which gets the model from `Model`. No record of tools is
 * kept: the first child of an anchor is the attached tool.
 */
#include "world/api/CharacterEquippedTool.h"

namespace VEK::Pelora {

void ModelEquippedTool::Describe(Type<ModelEquippedTool>& type) {
    type.Field("_leftHandAnchor", &ModelEquippedTool::_leftHandAnchor)
        .Field("_rightHandAnchor", &ModelEquippedTool::_rightHandAnchor)
        .Field("_leftHipAnchor", &ModelEquippedTool::_leftHipAnchor)
        .Field("_rightHipAnchor", &ModelEquippedTool::_rightHipAnchor);
}

Ref<ModelEquippedTool> CharacterEquippedTool::Model() const {
    // Searched for on first use and then kept. A search that finds nothing is repeated at the next
    // call, so a model added later is still found.
    if (!_model) _model = GetSceneObject()->GetComponentInChildren<ModelEquippedTool>();
    return _model;
}

Ref<SceneObject> CharacterEquippedTool::AnchorToTransform(BodyAnchor anchor) const {
    const Ref<ModelEquippedTool> model = Model();
    switch (anchor) {
        case BodyAnchor::LeftHand: return model ? model->LeftHandAnchor() : nullptr;
        case BodyAnchor::RightHand: return model ? model->RightHandAnchor() : nullptr;
        case BodyAnchor::LeftHip: return model ? model->LeftHipAnchor() : nullptr;
        case BodyAnchor::RightHip: return model ? model->RightHipAnchor() : nullptr;
    }
    // Reached just by a value outside the four anchors; a missing model gives null instead.
    throw std::out_of_range("anchor");
}

bool CharacterEquippedTool::AttachToBody(const Ref<SceneObject>& object, BodyAnchor anchor) const {
    const Ref<SceneObject> holder = AnchorToTransform(anchor);
    // Any child makes the anchor occupied. The object then stays under its old parent, and the
    // caller learns of it from the result.
    if (!holder || holder->ChildCount() > 0) return false;
    object->SetParent(holder, Keep::LocalPlacement);
    return true;
}

Ref<SceneObject> CharacterEquippedTool::GetAttachedTool(BodyAnchor anchor) const {
    const Ref<SceneObject> holder = AnchorToTransform(anchor);
    return holder && holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
}

}  // namespace VEK::Pelora
