/*
 * Provides graph actions that set one visual or interactive property on the node's agent: alpha,
 * color, or whether a control responds. Each class names its target type through ActionNodeOn,
 * describes its input for the content, and does its work in OnExecute. They finish within that
 * call by EndAction(true), so the graph need not wait for them. Info gives the line that describes
 * the node.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/ActionNode.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "presentation/nodes/UiNodeFamilies.h"

namespace VEK::Pelora {
namespace {

class SetCanvasGroupAlphaNode : public ActionNodeOn<CanvasGroup> {
public:
    static void Describe(Type<SetCanvasGroupAlphaNode>& type) {
        // The field's name is a string of its own, so renaming the member does not rename the
        // field that content refers to.
        type.Field("InAlpha", &SetCanvasGroupAlphaNode::InAlpha);
    }

    std::string Info() const override {
        // An agent may not be known yet when the description is asked for, so a general wording
        // stands in. With an agent, the text shows the parameter's present value.
        return Agent() ? fmt::format("{0}.alpha = {1}", Agent()->Name(), InAlpha.Get()) : "agent.alpha = value";
    }

    Parameter<float> InAlpha;

private:
    void OnExecute() override {
        Agent()->SetAlpha(InAlpha.Get());
        // Comes after the change, so whatever follows in the graph finds the new alpha in place.
        EndAction(true);
    }
};

class SetGraphicAlphaNode : public ActionNodeOn<Graphic> {
public:
    static void Describe(Type<SetGraphicAlphaNode>& type) { type.Field("InAlpha01", &SetGraphicAlphaNode::InAlpha01); }

    // AgentInfo() and the parameter itself are formatted here, so no agent has to be tested for
    // and no value fetched.
    std::string Info() const override { return fmt::format("{0}.alpha = {1}", AgentInfo(), InAlpha01); }

    Parameter<float> InAlpha01;

private:
    void OnExecute() override {
        Agent()->SetAlpha(InAlpha01.Get());
        EndAction(true);
    }
};

class SetGraphicColorNode : public ActionNodeOn<Graphic> {
public:
    static void Describe(Type<SetGraphicColorNode>& type) { type.Field("InColor", &SetGraphicColorNode::InColor); }

    Parameter<Color> InColor;

private:
    void OnExecute() override {
        Agent()->SetColor(InColor.Get());
        EndAction(true);
    }
};

/// Changes the renderer's own material, and so no other renderer.
class SetRendererColorNode : public ActionNodeOn<Renderer> {
public:
    static void Describe(Type<SetRendererColorNode>& type) { type.Field("InColor", &SetRendererColorNode::InColor); }

    std::string Info() const override {
        // Shows the parameter's name and not its color value.
        return Agent() ? Agent()->Name() + ".material.color = " + InColor.Name() : "agent.material.color = color";
    }

    Parameter<Color> InColor;

private:
    void OnExecute() override {
        // Only the base color of the material is set.
        Agent()->OwnMaterial()->SetBaseColor(InColor.Get());
        EndAction(true);
    }
};

class SetUiInteractiveNode : public ActionNodeOn<Control> {
public:
    static void Describe(Type<SetUiInteractiveNode>& type) {
        type.Field("InSetInteractive", &SetUiInteractiveNode::InSetInteractive);
    }

    std::string Info() const override { return fmt::format("{0}.interactive = {1}", AgentInfo(), InSetInteractive); }

    // A node that leaves the field out makes the control interactive, so content has to say false
    // to switch it off.
    Parameter<bool> InSetInteractive{true};

private:
    void OnExecute() override {
        Agent()->SetInteractable(InSetInteractive.Get());
        EndAction(true);
    }
};

}  // namespace

void RegisterGraphicNodes(TypeRegistry& types) {
    types.Add<SetCanvasGroupAlphaNode, SetGraphicAlphaNode, SetGraphicColorNode, SetRendererColorNode,
              SetUiInteractiveNode>();
}

}  // namespace VEK::Pelora
