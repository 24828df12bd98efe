#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

class Texture;

/// The value of one property of a material. Content writes a number, a colour, a list of numbers or a texture.
struct MaterialValue {
    /// Doubles hold every int and every float exactly.
    glm::dvec4 numbers{0};
    Ref<Texture> texture;
    Vector2 textureOffset{0};
    Vector2 textureScale{1};
};

/// A shader and the values of its properties, addressed by `PropertyId`. Any property can be written; only those of
/// `ShaderProperty` show. One that was never written reads as zero, the base colour as white and the sky blend as 1.
class Material : public DataAsset {
public:
    static void Describe(Type<Material>& type);

    Material() = default;
    explicit Material(Engine::Shader shader) : _shader(shader) {}

    /// A material of its own with the same values, named "<name> (Instance)".
    Owned<Material> Instantiate() const;

    Engine::Shader Shader() const { return _shader; }
    void SetShader(Engine::Shader shader) { _shader = shader; }
    /// Whether the alpha of vertices and texture blends. A base colour with alpha below 1 always does.
    bool IsTransparent() const { return _isTransparent; }
    bool IsDoubleSided() const { return _isDoubleSided; }
    bool CastsShadows() const { return _castsShadows; }

    /// True for the properties that the shaders read and for those written.
    bool HasProperty(int id) const;
    int GetInt(int id) const;
    void SetInt(int id, int value);
    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    Color GetColor(int id) const;
    void SetColor(int id, const Color& value);
    Vector4 GetVector(int id) const;
    void SetVector(int id, const Vector4& value);
    Ref<Texture> GetTexture(int id) const;
    void SetTexture(int id, Ref<Texture> texture);
    Vector2 GetTextureOffset(int id) const;
    void SetTextureOffset(int id, Vector2 offset);
    Vector2 GetTextureScale(int id) const;
    void SetTextureScale(int id, Vector2 scale);

    Color BaseColor() const { return GetColor(ShaderProperty::kBaseColor); }
    void SetBaseColor(const Color& color) { SetColor(ShaderProperty::kBaseColor, color); }

private:
    MaterialValue Read(int id) const;
    void TakeAuthoredValues();

    Engine::Shader _shader = Engine::Shader::Lit;
    bool _isTransparent = false;
    bool _isDoubleSided = false;
    bool _castsShadows = true;
    std::map<std::string, MaterialValue> _authoredValues;
    std::map<int, MaterialValue> _values;
};

}  // namespace Engine
