/*
 * Keeps the values a shader is given in a map from property id to value, with defaults for ids
 * that were never written. Content arrives under property names: the codec turns each entry into a
 * MaterialValue, and after the fields are read TakeAuthoredValues moves them into the map by id.
 * The typed getters and setters work on the same entries, so a value written as a float can also
 * be read as a vector.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"
#include "engine/render/Texture.h"

namespace Engine {

template <>
struct Codec<MaterialValue> : AssignedCodec<MaterialValue> {
    // The order of the tests decides: text that parses as a colour never reaches the number test,
    // and a scalar that is neither colour nor plain number is read as a texture.
    static void Read(MaterialValue& value, const Data& data, ContentReader& reader) {
        if (data.IsList()) {
            if (data.Items().size() > 4) data.Fail("a property has at most four numbers");
            // Three numbers are an opaque colour.
            value.numbers.w = data.Items().size() == 3 ? 1 : 0;
            // In a fresh value, [1, 0.5] gives (1, 0.5, 0, 0) and [1, 0.5, 0] gives (1, 0.5, 0,
            // 1). A fourth number overwrites w.
            for (int i = 0; i < std::ssize(data.Items()); ++i) value.numbers[i] = data.Items()[i].AsNumber();
        } else if (const std::optional<Color> color = Color::Parse(data.Scalar())) {
            value.numbers = color->ToVector();
        } else if (data.GetKind() == Data::Kind::Plain && ParseDouble(data.Scalar())) {
            value.numbers.x = data.AsNumber();
        } else {
            Codec<Ref<Texture>>::Read(value.texture, data, reader);
        }
    }
};

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::_shader)
        .Field("isTransparent", &Material::_isTransparent)
        .Field("isDoubleSided", &Material::_isDoubleSided)
        .Field("castsShadows", &Material::_castsShadows)
        .Field("properties", &Material::_authoredValues)
        .AfterRead(&Material::TakeAuthoredValues)
        .Property("BaseColor", &Material::BaseColor, &Material::SetBaseColor);
}

Owned<Material> Material::Instantiate() const {
    auto copy = MakeOwned<Material>(_shader);
    copy->SetName(Name() + " (Instance)");
    copy->_isTransparent = _isTransparent;
    copy->_isDoubleSided = _isDoubleSided;
    copy->_castsShadows = _castsShadows;
    // The authored values need no copying, since reading has already emptied them into this map.
    copy->_values = _values;
    return copy;
}

bool Material::HasProperty(int id) const {
    using namespace ShaderProperty;
    constexpr std::array kShown{kBaseColor, kBaseMap, kEmissionColor, kCutoff, kSkyBlend, kHighlight, kShine};
    return _values.contains(id) || std::ranges::find(kShown, id) != kShown.end();
}

int Material::GetInt(int id) const {
    // Takes the double directly. The floats of GetVector would turn 16777217 into 16777216.
    return TruncateToInt(Read(id).numbers.x);
}

void Material::SetInt(int id, int value) {
    _values[id].numbers = {value, 0, 0, 0};
}

float Material::GetFloat(int id) const {
    return GetVector(id).x;
}

void Material::SetFloat(int id, float value) {
    SetVector(id, {value, 0, 0, 0});
}

Color Material::GetColor(int id) const {
    const Vector4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

void Material::SetColor(int id, const Color& value) {
    SetVector(id, value.ToVector());
}

Vector4 Material::GetVector(int id) const {
    return Read(id).numbers;
}

void Material::SetVector(int id, const Vector4& value) {
    _values[id].numbers = value;
}

Ref<Texture> Material::GetTexture(int id) const {
    return Read(id).texture;
}

void Material::SetTexture(int id, Ref<Texture> texture) {
    // Creates the entry if there is none, with numbers of zero. From then on the defaults in Read
    // no longer apply to this id.
    _values[id].texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(int id) const {
    return Read(id).textureOffset;
}

void Material::SetTextureOffset(int id, Vector2 offset) {
    _values[id].textureOffset = offset;
}

Vector2 Material::GetTextureScale(int id) const {
    return Read(id).textureScale;
}

void Material::SetTextureScale(int id, Vector2 scale) {
    _values[id].textureScale = scale;
}

// Looks up without operator[], so that reading adds no entry and HasProperty does not change. The
// single number fills all four components, which makes an unwritten base colour opaque white.
MaterialValue Material::Read(int id) const {
    if (const auto found = _values.find(id); found != _values.end()) return found->second;
    return {.numbers = glm::dvec4{id == ShaderProperty::kBaseColor || id == ShaderProperty::kSkyBlend ? 1.0 : 0.0}};
}

void Material::TakeAuthoredValues() {
    // The exchange leaves the authored map empty, so a further call without new content cannot
    // overwrite values set since.
    for (auto& [name, value] : std::exchange(_authoredValues, {})) _values[PropertyId(name)] = std::move(value);
}

}  // namespace Engine
