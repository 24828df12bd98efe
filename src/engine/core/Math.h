#pragma once

#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees. Nothing here yields NaN for a zero input.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  ///< default-constructed: no rotation
using Matrix4 = glm::mat4;     ///< default-constructed: identity

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

/// Components from 0 to 1, as they appear on the screen (sRGB).
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vector4 ToVector() const { return {r, g, b, a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< half the size

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(Vector3 point) const;
    void Encapsulate(const Bounds& other);
    /// The box around this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
    bool operator==(const Ray&) const = default;
};

/// One bit for each of the 32 layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `t` is clamped to [0, 1], here and in `Slerp`.
float Lerp(float from, float to, float t);
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Color Lerp(const Color& from, const Color& to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

/// Cuts the fraction. Out-of-range values saturate and NaN gives 0, where a cast would be undefined.
int TruncateToInt(double value);

bool Approximately(float a, float b);
/// Within 1e-5 of each other.
bool Approximately(Vector3 a, Vector3 b);
inline float SquaredLength(Vector2 vector) {
    return glm::dot(vector, vector);
}
inline float SquaredLength(Vector3 vector) {
    return glm::dot(vector, vector);
}
/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
float Angle(Vector3 a, Vector3 b);
float Angle(Quaternion a, Quaternion b);

/// Applied z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +Z to `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion Inverse(Quaternion rotation);

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);
/// All zero for a matrix that has no inverse.
Matrix4 Inverse(const Matrix4& matrix);
inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1));
}

}  // namespace Engine
