/*
 * Turns glTF materials and textures into the data of engine assets. A material's colours go
 * through `ColorData` into sRGB, its `extras` can name a shader and add shader properties, and its
 * texture index is looked up among asset paths. Those paths come from the caller, so textures have
 * to be imported before materials.
 */
#include "pack/importers/gltf/GltfMaterial.h"

#include "engine/core/Strings.h"
#include "pack/importers/Picture.h"

namespace Pack {
namespace {

using Engine::Data;

// Channels that are missing stay 0, and alpha 1, so an emissive factor of three numbers comes out
// opaque. Numbers after the fourth are ignored.
Data ColorData(const std::vector<double>& linear) {
    glm::dvec4 channels{0, 0, 0, 1};
    for (int i = 0; i < std::min<int>(std::ssize(linear), 4); ++i) channels[i] = linear[i];
    const Engine::Color color = FromLinear(channels);
    return Data::List({color.r, color.g, color.b, color.a});
}

// Calls itself for the items of a list, so lists may be nested. Truth values and objects are
// refused.
Data PropertyData(const GltfFile& file, const tinygltf::Value& value) {
    if (value.IsNumber()) return value.GetNumberAsDouble();
    if (value.IsString()) return value.Get<std::string>();
    if (!value.IsArray()) file.Fail("a material property must be a number, a text or a list of numbers");
    Data list = Data::List();
    for (const tinygltf::Value& item : value.Get<tinygltf::Value::Array>()) list.Append(PropertyData(file, item));
    return list;
}

// A name in the `extras` wins over the unlit extension. Its first letter is raised, so "water"
// finds "Water". An empty name is returned early because `substr(1)` would throw on it.
std::string ShaderOf(const tinygltf::Material& material) {
    if (material.extras.Has("shader")) {
        const std::string& name = material.extras.Get("shader").Get<std::string>();
        return name.empty() ? name : Engine::ToUpperAscii(name.substr(0, 1)) + name.substr(1);
    }
    return material.extensions.contains("KHR_materials_unlit") ? "Unlit" : "Lit";
}

}  // namespace

Data ImportMaterial(const GltfFile& file, const tinygltf::Material& material,
                    const std::vector<std::string>& texturePaths) {
    const tinygltf::PbrMetallicRoughness& surface = material.pbrMetallicRoughness;
    Data properties = Data::Map(
        {{"_BaseColor", ColorData(surface.baseColorFactor)}, {"_EmissionColor", ColorData(material.emissiveFactor)}});
    if (surface.baseColorTexture.index >= 0)
        properties.Set("_BaseMap", file.At(texturePaths, surface.baseColorTexture.index, "texture"));
    if (material.alphaMode == "MASK") properties.Set("_Cutoff", material.alphaCutoff);
    // Only names with a leading underscore are shader properties; the others, such as "shader" and
    // "castShadows", are read elsewhere. A colour given here goes in as written, without the
    // conversion in `ColorData`.
    for (const std::string& name : material.extras.Keys()) {
        if (name.starts_with('_')) properties.Set(name, PropertyData(file, material.extras.Get(name)));
    }
    return Data::Map({{"shader", ShaderOf(material)},
                      {"isTransparent", material.alphaMode == "BLEND"},
                      {"isDoubleSided", material.doubleSided},
                      {"castsShadows", ExtraFlag(material.extras, "castShadows", true)},
                      {"properties", std::move(properties)}});
}

Data ImportTexture(const GltfFile& file, const tinygltf::Texture& texture) {
    Data sprite = DecodePicture(file.ImageBytes(texture.source), file.ImageSource(texture.source));
    // A texture without a sampler repeats, which is glTF's default. Only `wrapS` is consulted, and
    // mirrored repeat becomes plain repeat.
    const bool clamps = texture.sampler >= 0 && file.At(file.Model().samplers, texture.sampler, "sampler").wrapS ==
                                                    TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    sprite.Set("wrap", clamps ? "Clamp" : "Repeat");
    return sprite;
}

}  // namespace Pack
