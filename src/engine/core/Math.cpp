/*
 * Parses colours and computes bounds, interpolation, angles, rotations and matrices on top of glm.
 * Public angles are in degrees and are converted around the trigonometric calls. Degenerate input,
 * such as a zero vector, an empty range or a singular matrix, gets a fixed result instead of a
 * division by zero.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float kTiny = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    // Dividing by a tiny length would blow rounding noise up into a direction. Callers can test
    // for exact zero, as AngleAxis and LookRotation do.
    return length > kTiny ? vector / length : Vector(0);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: `#FF8000` becomes 0xFF8000FF, so both forms share the shifts
    // below.
    if (text.size() == 7) rgba = rgba << 8 | 255;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 255) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

bool Bounds::Contains(Vector3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Absolute values keep the axes from cancelling out. Extents of (1, 1, 1) turned 45 degrees
    // about y reach about 1.41 along x and z.
    const Vector4 reach =
        glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y + glm::abs(matrix[2]) * extents.z;
    return {TransformPoint(matrix, center), Vector3(reach)};
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    // Lands on `to` instead of passing it: from 0 to 10 in steps of 4 gives 4, 8, 10.
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters when `maxStep` is negative: equal points would otherwise divide 0 by
    // 0.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // A step of 30 degrees on a turn of 90 gives a third of the way.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Floor wraps negatives upwards: -30 with length 360 gives 330. Rounding can lift a tiny
    // negative value to `length` itself, which the next line turns into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // Takes the short way round: from 10 to 350 the turn of 340 becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

int TruncateToInt(double value) {
    // Casting NaN or a value outside the range of int is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so only zero itself is approximately zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

bool Approximately(Vector3 a, Vector3 b) {
    return SquaredLength(a - b) < kTiny * kTiny;
}

Vector2 Normalized(Vector2 vector) {
    return UnitOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return UnitOrZero(vector);
}

float Angle(Vector3 a, Vector3 b) {
    // Needs no unit vectors, and stays precise near 0 and 180 degrees, where an arc cosine does
    // not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadiansToDegrees;
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute `w` keeps the angle within
    // 0 to 180.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Quaternion FromEuler(Vector3 degrees) {
    // Applies right to left: z first, then x, then y. ToEuler takes the angles apart in this same
    // order, so change both together.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vector3 radians(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        radians.y = std::atan2(-axes[0].z, axes[0].x);  // looking straight up or down, yaw and roll are one
    }
    // A tiny negative angle would wrap to almost 360, so it becomes 0 first.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(angle * kRadiansToDegrees, 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // Reached when `up` is zero or parallel to `forward`. Takes kRight without its part along `z`,
    // or crosses with kUp where `z` leans too far towards x.
    if (x == Vector3(0)) x = std::abs(z.x) < 0.5f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Inverse(Quaternion rotation) {
    // The conjugate is the inverse only of a unit quaternion, so the caller must pass one.
    return glm::conjugate(rotation);
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Matrix4 Inverse(const Matrix4& matrix) {
    // Zero, subnormal, infinite and NaN determinants all give the zero matrix.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Matrix4(0);
}

}  // namespace Engine
