/*
 * Graph actions that read or set the placement of scene objects and UI rects, control rigid bodies
 * and clear trails. Except for the tween, which only supplies the parts its base class asks for,
 * they do their work in one OnExecute call and end at once. Classes on ActionNodeOn work on their
 * agent and those on plain ActionNode on a parameter; TranslateNode has an agent but moves its
 * parameter. Position setters share Place, and the two instant rect actions fail when there is no
 * agent.
 */
#include "engine/graphs/ActionNode.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiRect.h"
#include "nodes/NodeFamilies.h"
#include "nodes/api/ATweenNode.h"

namespace VEK::Pelora::NodeGraph {
namespace {

// Keeps the choice of space in one place for SetPositionNode and SetTransformPosition. Under an
// unrotated, unscaled parent at (10, 0, 0), the position (1, 0, 0) puts the object at x = 11 in
// the world when local, and at x = 1 otherwise.
void Place(SceneObject& object, Vector3 position, bool isLocal) {
    isLocal ? object.SetLocalPosition(position) : object.SetPosition(position);
}

class GetPositionNode : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<GetPositionNode>& type) {
        type.Field("OutPosition", &GetPositionNode::OutPosition).Field("InLocal", &GetPositionNode::InLocal);
    }
    std::string Info() const override { return fmt::format("{} = {}", OutPosition, AgentInfo()); }

    Output<Vector3> OutPosition;
    Parameter<bool> InLocal;

private:
    void OnExecute() override {
        // The same output serves both spaces, so whoever uses the value has to know how `InLocal`
        // was set.
        OutPosition.Set(InLocal.Get() ? Agent()->LocalPosition() : Agent()->Position());
        EndAction(true);
    }
};

class SetPositionNode : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<SetPositionNode>& type) {
        type.Field("InPosition", &SetPositionNode::InPosition).Field("InLocal", &SetPositionNode::InLocal);
    }
    std::string Info() const override {
        return fmt::format("{}.{} = {}", AgentInfo(), InLocal.Get() ? "localPosition" : "position", InPosition);
    }

    Parameter<Vector3> InPosition;
    Parameter<bool> InLocal;

private:
    void OnExecute() override {
        Place(*Agent(), InPosition.Get(), InLocal.Get());
        EndAction(true);
    }
};

// Does what SetPositionNode does, but to an object from a parameter, so the agent plays no part.
class SetTransformPosition : public ActionNode {
public:
    static void Describe(Type<SetTransformPosition>& type) {
        type.Field("InTransform", &SetTransformPosition::InTransform)
            .Field("InPosition", &SetTransformPosition::InPosition)
            .Field("IsLocal", &SetTransformPosition::IsLocal);
    }
    std::string Info() const override {
        return fmt::format("{}.{} = {}", InTransform, IsLocal ? "localPosition" : "position", InPosition);
    }

    Parameter<Ref<SceneObject>> InTransform;
    Parameter<Vector3> InPosition;
    // A plain bool and not a Parameter: it is read directly, and starts as false, which means
    // world space.
    bool IsLocal = false;

private:
    void OnExecute() override {
        Place(*InTransform.Get(), InPosition.Get(), IsLocal);
        EndAction(true);
    }
};

class SetRotationNode : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<SetRotationNode>& type) {
        type.Field("InRotation", &SetRotationNode::InRotation).Field("InLocal", &SetRotationNode::InLocal);
    }
    std::string Info() const override {
        return fmt::format("{}.{} = {}", AgentInfo(), InLocal.Get() ? "localRotation" : "rotation", InRotation);
    }

    Parameter<Vector3> InRotation;
    Parameter<bool> InLocal;

private:
    void OnExecute() override {
        // The vector holds Euler angles, one for each axis, and replaces the present rotation
        // instead of adding to it.
        InLocal.Get() ? Agent()->SetLocalEulerAngles(InRotation.Get()) : Agent()->SetEulerAngles(InRotation.Get());
        EndAction(true);
    }
};

class ResetRotationNode : public ActionNode {
public:
    static void Describe(Type<ResetRotationNode>& type) {
        type.Field("InRectTransform", &ResetRotationNode::InRectTransform);
    }
    std::string Info() const override { return fmt::format("{}.rotation = identity", InRectTransform); }

    Parameter<Ref<UiRect>> InRectTransform;

private:
    void OnExecute() override {
        // Sets the local rotation, so the object ends up turned exactly as its parent is. Under a
        // rotated parent it is therefore not upright in the world.
        InRectTransform->GetSceneObject()->SetLocalRotation({});
        EndAction(true);
    }
};

class SetScaleNode : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<SetScaleNode>& type) { type.Field("InScale", &SetScaleNode::InScale); }
    std::string Info() const override { return fmt::format("{}.localScale = {}", AgentInfo(), InScale); }

    Parameter<Vector3> InScale;

private:
    void OnExecute() override {
        Agent()->SetLocalScale(InScale.Get());
        EndAction(true);
    }
};

// Has nothing to configure, hence no fields and no Describe.
class ResetScaleNode : public ActionNodeOn<SceneObject> {
public:
    std::string Info() const override { return fmt::format("{}.localScale = (1, 1, 1)", AgentInfo()); }

private:
    void OnExecute() override {
        // Fills all three axes with 1. This is the local scale, so a scaled parent still affects
        // the size in the world.
        Agent()->SetLocalScale(Vector3(1));
        EndAction(true);
    }
};

/// Moves `InTransform`, not the agent, along its own axes.
class TranslateNode : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<TranslateNode>& type) {
        type.Field("InTransform", &TranslateNode::InTransform).Field("InTranslation", &TranslateNode::InTranslation);
    }
    std::string Info() const override {
        // Shows the current value of the translation rather than the parameter. The agent decides
        // which text appears, although the object that is named and moved is `InTransform`.
        return Agent() ? fmt::format("{}.position += {}", InTransform.Name(), Value(InTranslation.Get()).ToString())
                       : "agent.position += translation";
    }

    Parameter<Ref<SceneObject>> InTransform;
    Parameter<Vector3> InTranslation;

private:
    void OnExecute() override {
        // The rotation turns the translation from the object's own axes into world axes before it
        // is added. An object at (5, 0, 0) with a half turn about y and a translation of (0, 0, 2)
        // ends at (5, 0, -2). The step is relative, so a second run moves the object further, and
        // the scale has no part in it.
        InTransform->SetPosition(InTransform->Position() + InTransform->Rotation() * InTranslation.Get());
        EndAction(true);
    }
};

class SetRectTransformPosition : public ActionNodeOn<UiRect> {
public:
    static void Describe(Type<SetRectTransformPosition>& type) {
        type.Field("InPosition", &SetRectTransformPosition::InPosition);
    }
    std::string Info() const override { return fmt::format("{}.anchoredPosition = {}", AgentInfo(), InPosition); }

    Parameter<Vector3> InPosition;

private:
    void OnExecute() override {
        // Ends in failure before the agent is used, so a graph can react to a missing rect.
        if (!Agent()) return EndAction(false);
        Agent()->SetAnchoredPosition3D(InPosition.Get());
        EndAction(true);
    }
};

class SetRectTransformDeltaSizeNode : public ActionNodeOn<UiRect> {
public:
    static void Describe(Type<SetRectTransformDeltaSizeNode>& type) {
        type.Field("InAxis", &SetRectTransformDeltaSizeNode::InAxis)
            .Field("InSize", &SetRectTransformDeltaSizeNode::InSize);
    }
    std::string Info() const override {
        // The name is read through the agent, so without one the text starts with the dot.
        return fmt::format("{}.SetSize({}, {});", Agent() ? Agent()->Name() : "", InAxis, InSize);
    }

    Parameter<Axis> InAxis;
    Parameter<float> InSize;

private:
    void OnExecute() override {
        if (!Agent()) return EndAction(false);
        // Each run passes one axis, so setting both width and height takes two runs.
        Agent()->SetSize(InAxis.Get(), InSize.Get());
        EndAction(true);
    }
};

// Binds the vector tween of the base class to the anchored position of a rect. The settings read
// in Info, such as `relative` and `vector`, are inherited.
class TweenUIPositionn : public NodeOn<UiRect, AVectorTweenNode> {
public:
    std::string Info() const override {
        // `relative` is tested first, so a tween that is both relative and "from" is labelled
        // "By".
        const char* way = relative ? "By" : IsFrom.Get() ? "From" : "To";
        // Only the combination of relative and "from" flips the sign: a vector of (10, 0, 0) is
        // then shown with -10 for x. In the other cases the parameter itself is printed.
        const std::string shown = relative && IsFrom.Get() ? Value(-vector.Get()).ToString() : vector.ToString();
        return fmt::format("Tween {} Anchored Position {} {}", AgentInfo(), way, shown);
    }

private:
    Vector3 Current() const override { return Agent()->AnchoredPosition3D(); }
    // The getter and setter have to belong to the same property as Current, or the start and end
    // values would be in different coordinates.
    Tween StartTween(Vector3 end, float seconds) const override {
        return TweenProperty(Agent(), &UiRect::AnchoredPosition3D, &UiRect::SetAnchoredPosition3D, end, seconds);
    }
};

class SetVelocityNode : public ActionNode {
public:
    static void Describe(Type<SetVelocityNode>& type) {
        type.Field("InVelocity", &SetVelocityNode::InVelocity).Field("InRigidbody", &SetVelocityNode::InRigidbody);
    }

    Parameter<Vector3> InVelocity;
    Parameter<Ref<RigidBody>> InRigidbody;

private:
    void OnExecute() override {
        // Replaces the velocity instead of adding to it, so repeated runs do not build up speed.
        InRigidbody->SetVelocity(InVelocity.Get());
        EndAction(true);
    }
};

class UseGravityNode : public ActionNodeOn<RigidBody> {
public:
    static void Describe(Type<UseGravityNode>& type) { type.Field("useGravity", &UseGravityNode::useGravity); }

    Parameter<bool> useGravity;

private:
    void OnExecute() override {
        Agent()->SetUseGravity(useGravity.Get());
        EndAction(true);
    }
};

// Everything here is private, as is the default in a class; OnExecute is still reached through the
// virtual function of the base.
class ClearTrailRendererNode : public ActionNodeOn<TrailRenderer> {
    void OnExecute() override {
        Agent()->Clear();
        EndAction(true);
    }
};

}  // namespace

// New actions of this family have to join this list, since no other source file can name their
// classes.
void RegisterTransformNodes(TypeRegistry& types) {
    types.Add<GetPositionNode, SetPositionNode, SetTransformPosition, SetRotationNode, ResetRotationNode, SetScaleNode,
              ResetScaleNode, TranslateNode, SetRectTransformPosition, SetRectTransformDeltaSizeNode, TweenUIPositionn,
              SetVelocityNode, UseGravityNode, ClearTrailRendererNode>();
}

}  // namespace VEK::Pelora::NodeGraph
