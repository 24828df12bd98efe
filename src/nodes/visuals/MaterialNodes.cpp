/*
 * Graph nodes that fetch a renderer's material, switch the shine of an object, and write one
 * property to a list of materials. The last works in two steps: WriterFor turns a property id and
 * a value into a function, then the node calls it for each material. Each node reports its result
 * through EndAction before OnExecute returns.
 */
#include "app/api/Log.h"
#include "app/api/ShaderIds.h"
#include "engine/graphs/ActionNode.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "farming/api/MonoMaterialPropertiesExposer.h"
#include "nodes/NodeFamilies.h"

namespace VEK::Pelora::NodeGraph {
namespace {

/// Empty for a kind of value that no material takes.
std::function<void(Material&)> WriterFor(int id, const Value& value) {
    // Each writer captures id and value by copy, so it does not depend on the arguments after this
    // function returns.
    switch (value.GetKind()) {
        case Value::Kind::Bool:
        // A bool is read as an int and shares its setter.
        case Value::Kind::Int: return [=](Material& material) { material.SetInt(id, value.As<int>()); };
        case Value::Kind::Float: return [=](Material& material) { material.SetFloat(id, value.As<float>()); };
        case Value::Kind::Color: return [=](Material& material) { material.SetColor(id, value.As<Color>()); };
        case Value::Kind::Vector2:
            // The two missing components are filled with zeros: (3, 5) is written as (3, 5, 0, 0).
            return [=](Material& material) { material.SetVector(id, {value.As<Vector2>(), 0, 0}); };
        case Value::Kind::Reference:
            // A reference that yields no texture, an empty one included, gets no writer, so this
            // path cannot remove a texture from a material.
            if (const auto texture = value.As<Ref<Texture>>())
                return [=](Material& material) { material.SetTexture(id, texture); };
            return nullptr;
        default: return nullptr;
    }
}

class GetRendererMaterialNode : public ActionNode {
public:
    static void Describe(Type<GetRendererMaterialNode>& type) {
        type.Field("InParent", &GetRendererMaterialNode::InParent)
            .Field("OutMaterial", &GetRendererMaterialNode::OutMaterial);
    }
    std::string Info() const override {
        return fmt::format("Save {} renderer's material to {}", InParent, OutMaterial);
    }

    Parameter<Ref<SceneObject>> InParent;
    Output<Ref<Material>> OutMaterial;

private:
    void OnExecute() override {
        const auto renderer = InParent->GetComponentInChildren<Renderer>();
        // When no renderer is found, the output is not written and the action ends as failed.
        if (renderer) OutMaterial.Set(renderer->OwnMaterial());
        EndAction(renderer != nullptr);
    }
};

class SetShineOverMaterialPropertyExposerNode : public ActionNode {
public:
    static void Describe(Type<SetShineOverMaterialPropertyExposerNode>& type) {
        type.Field("InOnSceneObject", &SetShineOverMaterialPropertyExposerNode::InOnSceneObject)
            .Field("InShouldBeActive", &SetShineOverMaterialPropertyExposerNode::InShouldBeActive);
    }

    Parameter<Ref<SceneObject>> InOnSceneObject;
    Parameter<bool> InShouldBeActive;

private:
    void OnExecute() override {
        InOnSceneObject->GetComponent<MonoMaterialPropertiesExposer>()->SetBool(ShaderIds::Shine,
                                                                                InShouldBeActive.Get());
        EndAction(true);
    }
};

class SetMaterialsPropertyNode : public ActionNode {
public:
    static void Describe(Type<SetMaterialsPropertyNode>& type) {
        type.Field("InMaterials", &SetMaterialsPropertyNode::InMaterials)
            .Field("InPropertyName", &SetMaterialsPropertyNode::InPropertyName)
            .Field("InValue", &SetMaterialsPropertyNode::InValue);
    }
    std::string Info() const override {
        return fmt::format("Set materials property {} to {}", InPropertyName, InValue);
    }

    Parameter<std::optional<std::vector<Ref<Material>>>> InMaterials;
    Parameter<std::string> InPropertyName;
    Parameter<Value> InValue;

private:
    void OnExecute() override {
        const auto materials = InMaterials.Get();
        // No list at all counts as done. This comes before the value is looked at, so an
        // unsupported kind goes unreported here, while with an empty list it fails.
        if (!materials) return EndAction(true);
        const Value value = InValue.Get();
        // Chosen once, before the first write, so a value of an unsupported kind fails with all
        // the materials unchanged.
        const auto write = WriterFor(PropertyId(InPropertyName.Get()), value);
        if (!write) {
            Log::Error<SetMaterialsPropertyNode>("Unhandled material property type: " + EnumName(value.GetKind()));
            return EndAction(false);
        }
        for (const Ref<Material>& material : *materials) write(*material);
        EndAction(true);
    }
};

}  // namespace

void RegisterMaterialNodes(TypeRegistry& types) {
    types.Add<GetRendererMaterialNode, SetShineOverMaterialPropertyExposerNode, SetMaterialsPropertyNode>();
}

}  // namespace VEK::Pelora::NodeGraph
