/*
 * Checks the tag of author-only objects, moves an object from point to point, and copies material
 * values to new property names. The mover is a chain in which each finished tween starts the next
 * through DoMoveToNext. The migration makes one pass per property kind through the shared Copy
 * helper. Describe registers Begin and Migrate as operations under their names.
 */
#include "app/debug/SceneTools.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/tweens/TransformTweens.h"

namespace VEK::Pelora {

namespace {

// get and set are pointers to member functions of Material, so one loop serves every property
// kind. A pair whose old name the material lacks is skipped.
void Copy(Material& material, const std::vector<MaterialPropertiesMigrate::NamePair>& pairs, auto get, auto set) {
    for (const auto& [from, to] : pairs) {
        if (material.HasProperty(PropertyId(from))) (material.*set)(PropertyId(to), (material.*get)(PropertyId(from)));
    }
}

}  // namespace

bool DeactivateOnRuntime::IsAssetValid(std::string& errorEncountered) {
    // The comparison ignores case, so the tag "EditorOnly" passes. The text is overwritten on
    // success too, which lets the result be read from it.
    errorEncountered = EqualsIgnoringCase(GetSceneObject()->Tag(), "editoronly") ? "" : "Missing EditorOnly tag";
    return errorEncountered.empty();
}

void PingPongTranslator::Describe(Type<PingPongTranslator>& type) {
    type.Field("_points", &PingPongTranslator::_points)
        .Field("time", &PingPongTranslator::time)
        .Field("_index", &PingPongTranslator::_index)
        .Operation("Begin", &PingPongTranslator::Begin);
}

void PingPongTranslator::DoMoveToNext(int index) {
    // Wraps past the end: with 3 points, 2 + 1 becomes 0. An empty list skips the modulo, which
    // would divide by zero, and at() below then throws.
    _index = _points.empty() ? index : index % static_cast<int>(_points.size());
    // Each leg gets the same time however far apart the points are. The callback reads _index,
    // which is already updated above.
    TweenPosition(GetSceneObject(), _points.at(_index)->Position(), time).OnComplete({this, [this] {
                                                                                          DoMoveToNext(_index + 1);
                                                                                      }});
}

void MaterialPropertiesMigrate::NamePair::Describe(Type<NamePair>& type) {
    type.Field("Old", &NamePair::Old).Field("New", &NamePair::New);
}

void MaterialPropertiesMigrate::MaterialProperties::Describe(Type<MaterialProperties>& type) {
    type.Field("Float", &MaterialProperties::Float)
        .Field("Color", &MaterialProperties::Color)
        .Field("Int", &MaterialProperties::Int)
        .Field("Vector", &MaterialProperties::Vector)
        .Field("Texture", &MaterialProperties::Texture);
}

void MaterialPropertiesMigrate::Describe(Type<MaterialPropertiesMigrate>& type) {
    type.Field("_materials", &MaterialPropertiesMigrate::_materials)
        .Field("_materialProperties", &MaterialPropertiesMigrate::_materialProperties)
        .Operation("Migrate", &MaterialPropertiesMigrate::Migrate);
}

void MaterialPropertiesMigrate::Migrate() const {
    for (const Ref<Material>& material : _materials) {
        LogInfo("Migrating material " + material->Name());
        Copy(*material, _materialProperties.Float, &Material::GetFloat, &Material::SetFloat);
        Copy(*material, _materialProperties.Color, &Material::GetColor, &Material::SetColor);
        Copy(*material, _materialProperties.Int, &Material::GetInt, &Material::SetInt);
        Copy(*material, _materialProperties.Vector, &Material::GetVector, &Material::SetVector);
        Copy(*material, _materialProperties.Texture, &Material::GetTexture, &Material::SetTexture);
    }
    LogInfo("Migration done!");
}

}  // namespace VEK::Pelora
