/*
 * Turns the positions of three scene objects into a quadratic Bézier curve that can be evaluated
 * by time.
 */
#include "app/api/BezierCurve.h"

namespace VEK::Pelora {

void BezierCurve::Describe(Type<BezierCurve>& type) {
    type.Field("_controlPoint1", &BezierCurve::_controlPoint1)
        .Field("_controlPoint2", &BezierCurve::_controlPoint2)
        .Field("_controlPoint3", &BezierCurve::_controlPoint3)
        .Property("ControlPoint1", &BezierCurve::_controlPoint1)
        .Property("ControlPoint2", &BezierCurve::_controlPoint2)
        .Property("ControlPoint3", &BezierCurve::_controlPoint3)
        .Operation("SetControlPoints", &BezierCurve::SetControlPoints);
}

void BezierCurve::SetControlPoints(Ref<SceneObject> p0, Ref<SceneObject> p1, Ref<SceneObject> p2) {
    _controlPoint1 = std::move(p0);
    _controlPoint2 = std::move(p1);
    _controlPoint3 = std::move(p2);
}

BezierCurve::CompiledCurveByTime BezierCurve::GetCompiledCurveByTime() const {
    // The middle point p1 is the origin: the curve is p1 + (1-t)²(p0-p1) + t²(p2-p1), so t = 0
    // gives p0 and t = 1 gives p2. Objects that move later need a new call.
    const Vector3 p1 = _controlPoint2->Position();
    return {p1, _controlPoint1->Position() - p1, _controlPoint3->Position() - p1};
}

}  // namespace VEK::Pelora
