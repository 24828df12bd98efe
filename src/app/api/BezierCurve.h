#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace VEK::Pelora {

/// A quadratic curve through the world positions of three objects: from the first, drawn towards the second, to the
/// third.
class BezierCurve : public Component {
public:
    /// The curve as it is in one frame.
    struct CompiledCurveByTime {
        /// `t` is not clamped.
        Vector3 Calculate(float t) const { return p1 + (1 - t) * (1 - t) * p0_p1 + t * t * p2_p1; }

        Vector3 p1;
        Vector3 p0_p1;
        Vector3 p2_p1;
    };

    static void Describe(Type<BezierCurve>& type);

    void SetControlPoints(Ref<SceneObject> p0, Ref<SceneObject> p1, Ref<SceneObject> p2);
    void SetControlPoint1(Ref<SceneObject> point) { _controlPoint1 = std::move(point); }
    void SetControlPoint2(Ref<SceneObject> point) { _controlPoint2 = std::move(point); }
    void SetControlPoint3(Ref<SceneObject> point) { _controlPoint3 = std::move(point); }

    Vector3 GetPosition(float t) const { return GetCompiledCurveByTime().Calculate(t); }
    CompiledCurveByTime GetCompiledCurveByTime() const;

private:
    Ref<SceneObject> _controlPoint1;
    Ref<SceneObject> _controlPoint2;
    Ref<SceneObject> _controlPoint3;
};

/// Carries each particle along the curve over its lifetime, whatever its own velocity.
class ParticleFollowBezierCurve : public Component {
public:
    static void Describe(Type<ParticleFollowBezierCurve>& type);

private:
    void OnLateFrame() override;

    Ref<BezierCurve> _bezierCurve;
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace VEK::Pelora
