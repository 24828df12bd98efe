#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// On a character's model: the places where tools hang.
class ModelEquippedTool : public Component {
public:
    static void Describe(Type<ModelEquippedTool>& type);

    const Ref<SceneObject>& LeftHandAnchor() const { return _leftHandAnchor; }
    const Ref<SceneObject>& RightHandAnchor() const { return _rightHandAnchor; }
    const Ref<SceneObject>& LeftHipAnchor() const { return _leftHipAnchor; }
    const Ref<SceneObject>& RightHipAnchor() const { return _rightHipAnchor; }

private:
    Ref<SceneObject> _leftHandAnchor;
    Ref<SceneObject> _rightHandAnchor;
    Ref<SceneObject> _leftHipAnchor;
    Ref<SceneObject> _rightHipAnchor;
};

/// On a character: the anchors of whichever model it has.
class CharacterEquippedTool : public Component {
public:
    enum class BodyAnchor { LeftHand, RightHand, LeftHip, RightHip };

    Ref<ModelEquippedTool> Model() const;
    /// Empty when the model lacks that anchor, or there is no model.
    Ref<SceneObject> AnchorToTransform(BodyAnchor anchor) const;
    /// False when the anchor is missing or taken. The object keeps its local placement.
    bool AttachToBody(const Ref<SceneObject>& object, BodyAnchor anchor) const;
    Ref<SceneObject> GetAttachedTool(BodyAnchor anchor) const;

private:
    mutable Ref<ModelEquippedTool> _model;
};

}  // namespace VEK::Pelora
