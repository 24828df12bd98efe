/*
 * Declares scene components that serve authors: one switches its own object off at start, one
 * moves an object through points, one rewrites material properties, and the rest hold data. The
 * mover and the migration have no start hook of their own, so Begin or Migrate must be called.
 */
#pragma once

#include "app/api/AssetCallbacks.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// For objects that only help an author; they must be tagged "EditorOnly".
class DeactivateOnRuntime : public Component, public IValidateAssetCallbackReceiver {
public:
    static void Describe(Type<DeactivateOnRuntime>& type) { type.Check(&DeactivateOnRuntime::Validate); }

    bool IsAssetValid(std::string& errorEncountered) override;

private:
    // The whole object goes inactive, not just this component.
    void OnStarted() override { GetSceneObject()->SetActive(false); }
};

/// Once begun, visits its points in order for ever.
class PingPongTranslator : public Component {
public:
    static void Describe(Type<PingPongTranslator>& type);

    // Starts towards the point at the stored _index, so the described field picks the first
    // target.
    void Begin() { DoMoveToNext(_index); }

private:
    void DoMoveToNext(int index);

    std::vector<Ref<SceneObject>> _points;
    float time = 2;
    // The first target before Begin, and the target of the current tween afterwards.
    int _index = 0;
};

/// Copies properties of materials to new names.
class MaterialPropertiesMigrate : public Component {
public:
    // Old is read and New is written, within the same material.
    struct NamePair {
        static void Describe(Type<NamePair>& type);

        std::string Old;
        std::string New;
    };

    // One list per value type, since each is copied with its own getter and setter.
    struct MaterialProperties {
        static void Describe(Type<MaterialProperties>& type);

        std::vector<NamePair> Float;
        std::vector<NamePair> Color;
        std::vector<NamePair> Int;
        std::vector<NamePair> Vector;
        std::vector<NamePair> Texture;
    };

    static void Describe(Type<MaterialPropertiesMigrate>& type);

    void Migrate() const;

private:
    std::vector<Ref<Material>> _materials;
    MaterialProperties _materialProperties;
};

// The rest carry data for authoring tools only.

class DrawGizmoComponent : public Component {};

class EditorShaderHelper : public Component {};

struct HierarchyHighlighterComponent : Component {
    static void Describe(Type<HierarchyHighlighterComponent>& type) {
        type.Field("Color", &HierarchyHighlighterComponent::Color);
    }

    float Alpha() const { return Color.a; }
    void SetAlpha(float alpha) { Color.a = alpha; }

    // The type is qualified because the member of the same name hides it inside this struct.
    Engine::Color Color{1, 1, 1, 0.1f};
};

struct BuildScriptHelper : Component {
    static void Describe(Type<BuildScriptHelper>& type) { type.Field("Receivers", &BuildScriptHelper::Receivers); }

    std::vector<Ref<Object>> Receivers;
};

}  // namespace VEK::Pelora
