/*
 * Lets graphs find registered UI elements and work out points inside them. AUiElementNode does the
 * lookup, repeating it if asked, and hands the element to the derived node's Use, which fills the
 * outputs. One such node gives the element itself, another a screen position. A third node takes
 * its rectangle straight from the agent and gives a world position, so it neither waits nor needs
 * a camera.
 */
#include "app/api/Toolbox.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/ActionNode.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/nodes/UiNodeFamilies.h"

namespace VEK::Pelora {
namespace {

/// `relative` runs from (0, 0) at the bottom left to (1, 1), and is clamped.
Vector3 WorldPointIn(const UiRect& rect, Vector2 relative) {
    // Corners 0 and 2 lie opposite each other, here the bottom left and the top right, so these
    // two span the rectangle.
    const auto corners = rect.WorldCorners();
    const Vector3 from = corners[0];
    const Vector3 to = corners[2];
    // With corners (0, 0, 4) and (200, 100, 4), a relative (0.25, 0.5) gives (50, 50, 4). The
    // depth is the middle of the two corners and does not depend on `relative`.
    return {Lerp(from.x, to.x, relative.x), Lerp(from.y, to.y, relative.y), (from.z + to.z) / 2};
}

/// Looks a registered element up, and by default goes on looking until it is there.
class AUiElementNode : public ActionNode {
public:
    static void Describe(Type<AUiElementNode>& type) { type.Field("WaitForSuccess", &AUiElementNode::WaitForSuccess); }

    bool WaitForSuccess = true;

private:
    // The pause between two lookups, so an element can be found up to about a quarter of a second
    // after it is registered.
    static constexpr int kPollMilliseconds = 250;

    virtual Ref<UiElementIdentifier> Identifier() const = 0;
    virtual void Use(const Ref<UiRect>& element) = 0;

    Task<bool> OnExecuteAsync() override {
        // Taken before the first wait. If the node is stopped or started again during a delay, the
        // old run no longer matches its ticket and ends without touching the outputs.
        const RunTicket run = CurrentRun();
        while (IsRunning(run)) {
            // The identifier is read anew on each pass, so a parameter that changes during the
            // wait is taken into account.
            if (const Ref<UiRect> element = Toolbox::Get<IUiServiceNew>()->GetTransformFromUiElement(Identifier())) {
                // Called at most once in a run, and only with an element that was found.
                Use(element);
                co_return true;
            }
            // Without waiting, a single failed lookup ends the node as failed.
            if (!WaitForSuccess) break;
            co_await Delay(kPollMilliseconds);
        }
        // Reached after a failed single lookup and also when the run is no longer current. The
        // outputs keep what they held.
        co_return false;
    }
};

class GetUiElementTransformNode : public AUiElementNode {
public:
    static void Describe(Type<GetUiElementTransformNode>& type) {
        type.Base<AUiElementNode>()
            .Field("InIdentifier", &GetUiElementTransformNode::InIdentifier)
            .Field("OutRectTransform", &GetUiElementTransformNode::OutRectTransform);
    }

    std::string Info() const override {
        return fmt::format("{0} = GetTransformFromUiElement({1})", OutRectTransform, InIdentifier);
    }

    Parameter<Ref<UiElementIdentifier>> InIdentifier;
    Output<Ref<UiRect>> OutRectTransform;

private:
    Ref<UiElementIdentifier> Identifier() const override { return InIdentifier.Get(); }
    void Use(const Ref<UiRect>& element) override { OutRectTransform.Set(element); }
};

/// Gives screen pixels.
class GetUiPositionFromUiElementNode : public AUiElementNode {
public:
    static void Describe(Type<GetUiPositionFromUiElementNode>& type) {
        type.Base<AUiElementNode>()
            .Field("InUiElementIdentifier", &GetUiPositionFromUiElementNode::InUiElementIdentifier)
            .Field("InRelativePositionInElement", &GetUiPositionFromUiElementNode::InRelativePositionInElement)
            .Field("InOffsetInPixel", &GetUiPositionFromUiElementNode::InOffsetInPixel)
            .Field("OutPosition", &GetUiPositionFromUiElementNode::OutPosition);
    }

    std::string Info() const override {
        return fmt::format("{0} = {1}'s position", OutPosition, InUiElementIdentifier);
    }

    Parameter<Ref<UiElementIdentifier>> InUiElementIdentifier;
    Parameter<Vector2> InRelativePositionInElement;
    Parameter<Vector2> InOffsetInPixel;
    Output<Vector3> OutPosition;

private:
    Ref<UiElementIdentifier> Identifier() const override { return InUiElementIdentifier.Get(); }

    void Use(const Ref<UiRect>& element) override {
        // The inputs are read only now, after any wait, so they are as fresh as the element.
        Vector3 point = WorldPointIn(*element, InRelativePositionInElement.Get());
        // An overlay's world is the screen already.
        const Ref<Canvas> canvas = Canvas::RootOf(element->GetSceneObject());
        // An element without a root canvas is treated like one on a camera's canvas, and its point
        // is projected too.
        if (!canvas || !canvas->IsOverlay()) point = Toolbox::Get<IUiServiceNew>()->Camera()->WorldToScreenPoint(point);
        // The offset is in pixels, so it can be added only once the point is in screen space. On
        // an overlay, (50, 50, 4) with an offset of (10, -5) gives (60, 45, 4), and the depth is
        // unchanged.
        OutPosition.Set(point + Vector3(InOffsetInPixel.Get(), 0));
    }
};

class GetWorldPositionOfPointInRectTransformNode : public ActionNodeOn<UiRect> {
public:
    static void Describe(Type<GetWorldPositionOfPointInRectTransformNode>& type) {
        type.Field("InRelativePosition", &GetWorldPositionOfPointInRectTransformNode::InRelativePosition)
            .Field("OutWorldPosition", &GetWorldPositionOfPointInRectTransformNode::OutWorldPosition);
    }

    Parameter<Vector2> InRelativePosition;
    Output<Vector3> OutWorldPosition;

private:
    void OnExecute() override {
        // Stays in world space whatever canvas the rectangle is on, unlike the screen position
        // given by GetUiPositionFromUiElementNode.
        OutWorldPosition.Set(WorldPointIn(*Agent(), InRelativePosition.Get()));
        EndAction(true);
    }
};

}  // namespace

void RegisterUiElementNodes(TypeRegistry& types) {
    // AUiElementNode is left out, being only the shared base of the first two.
    types.Add<GetUiElementTransformNode, GetUiPositionFromUiElementNode, GetWorldPositionOfPointInRectTransformNode>();
}

}  // namespace VEK::Pelora
