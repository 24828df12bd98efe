#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Scales the canvas on its object with the screen, so that UI can be laid out for one resolution.
class CanvasScaler : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    /// What a canvas without a scaler gets: 1920x1080 stays whole.
    static float DefaultScaleFor(Vector2 screen);
    /// Screen pixels to one unit of the canvas.
    float ScaleFor(Vector2 screen) const;

    /// The size that the canvas is laid out for; the screen shows at least this much of it on each axis.
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    /// 0 keeps the reference width on the screen, 1 its height. While unset, it is whichever keeps both.
    std::optional<float> Match() const { return _match; }
    void SetMatch(float match) { _match = match; }

private:
    static constexpr Vector2 kDefaultResolution{1920, 1080};

    Vector2 _referenceResolution = kDefaultResolution;
    std::optional<float> _match;
};

}  // namespace Engine
