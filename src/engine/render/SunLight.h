#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Parallel light along its object's +Z. A camera is lit by the sun enabled last on a layer that it sees.
class SunLight : public Component {
public:
    static void Describe(Type<SunLight>& type);

    static Sunshine SeenOn(LayerMask layers);

    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    /// 1.6 is full daylight.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Color _color{1, 0.95f, 0.84f, 1};
    float _intensity = 1.6f;
    float _shadowStrength = 1;
    float _shadowDistance = 90;
};

}  // namespace Engine
