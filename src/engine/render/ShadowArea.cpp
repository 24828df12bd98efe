#include "engine/render/ShadowArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// Below about 12 degrees, shadows stop growing.
constexpr float kLowestSunSine = 0.2f;
/// How far above the lowest thing in view shadows are sure to be received.
constexpr float kReceiverHeight = 5;
/// The area grows in steps, so that the texels keep their size from frame to frame.
constexpr float kSizeStep = 8;
constexpr float kMargin = 1;

struct Range {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    void Add(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& bounds) {
        Add(bounds.Min());
        Add(bounds.Max());
    }
};

/// Moves points along the light to height 0 in x and z, and keeps y.
Matrix4 SlideToGround(Vector3 direction) {
    const float descent = std::max(-direction.y, kLowestSunSine);
    Matrix4 slide{1};
    slide[1] = {direction.x / descent, 1, direction.z / descent, 0};
    return slide;
}

/// Where the edges of the view pass through the layer of air above the floor.
Range SeenGround(const View& view, const Matrix4& slide, float floor, float maxDistance) {
    Range range;
    for (const Vector2& corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{1, 1}}) {
        const Ray ray = view.RayThrough(corner);
        for (const float height : {floor, floor + kReceiverHeight}) {
            const float fall = ray.origin.y - height;
            const float distance = fall <= 0 ? 0 : std::min(fall / std::max(-ray.direction.y, 1e-4f), maxDistance);
            const Vector3 point = ray.origin + ray.direction * distance;
            range.Add(Vector3{slide * Vector4{point.x, height, point.z, 1}});
        }
    }
    return range;
}

}  // namespace

std::optional<ShadowArea> ShadowArea::Fit(const DrawList& list, const Sunshine& sun, int mapSize) {
    if (sun.shadowStrength <= 0 || list.Opaque().empty()) {
        return std::nullopt;
    }
    const Matrix4 slide = SlideToGround(sun.direction);
    Range receivers;
    for (const DrawList::Instance& instance : list.Opaque()) {
        receivers.Add(instance.bounds.Transformed(slide));
    }
    const Range seen = SeenGround(list.View(), slide, std::floor(receivers.min.y), sun.shadowDistance);
    const Vector3 low = glm::max(seen.min, receivers.min) - kMargin;
    const Vector3 high = glm::min(seen.max, receivers.max) + kMargin;
    if (low.x >= high.x || low.z >= high.z) {
        return std::nullopt;
    }

    const Vector3 size = glm::ceil((high - low) / kSizeStep) * kSizeStep;
    const Vector3 texel = size / static_cast<float>(mapSize);
    const Vector3 center = glm::round((low + high) / 2.0f / texel) * texel;

    ShadowArea area{.texelSize = std::max(texel.x, texel.z)};
    float top = receivers.max.y;
    for (const DrawList::Instance& caster : list.ShadowCasters()) {
        const Bounds shadow = caster.bounds.Transformed(slide);
        if (shadow.Max().x > low.x && shadow.Min().x < high.x && shadow.Max().z > low.z && shadow.Min().z < high.z) {
            area.casters.push_back(caster);
            top = std::max(top, shadow.Max().y);
        }
    }
    if (area.casters.empty()) {
        return std::nullopt;
    }

    const float middle = (top + receivers.min.y) / 2;
    const float halfHeight = top - middle + kMargin;
    const Matrix4 fromAbove{Vector4{2 / size.x, 0, 0, 0}, Vector4{0, 0, -1 / halfHeight, 0},
                            Vector4{0, 2 / size.z, 0, 0},
                            Vector4{-2 * center.x / size.x, -2 * center.z / size.z, middle / halfHeight, 1}};
    area.worldToClip = fromAbove * slide;
    return area;
}

}  // namespace Engine
