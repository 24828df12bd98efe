#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Texture;

enum class CameraBackground { Sky, Color };

/// Looks along its object's +Z. Of the active cameras, the one with the highest order fills the screen; among equals,
/// the one enabled last.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The camera that fills the screen, if any.
    static Ref<Camera> Current();
    /// The active camera tagged "MainCamera", if any.
    static Ref<Camera> Main();

    void SetOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }
    /// Half the height that an orthographic camera sees.
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearPlane() const { return _nearPlane; }
    LayerMask CullingMask() const { return _cullingMask; }
    CameraBackground Background() const { return _background; }
    Color BackgroundColor() const { return _backgroundColor; }
    bool ShowsFog() const { return _showsFog; }

    /// A camera always covers the whole screen.
    Vector2 PixelSize() const;
    /// The height of what it sees at that distance, in world units.
    float ViewHeightAt(float distance) const;

    /// x and y in pixels from the bottom left; z is the distance in front of the camera, negative behind it.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;

    /// Draws what it sees of those layers now, without overlay canvases, and reads the picture back.
    Owned<Texture> RenderToTexture(int width, int height, LayerMask layers);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool _isOrthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 40;
    float _nearPlane = 0.3f;
    float _farPlane = 300;
    LayerMask _cullingMask = LayerMask::All();
    CameraBackground _background = CameraBackground::Sky;
    Color _backgroundColor{0, 0, 0, 1};
    bool _showsFog = true;
    int _order = 0;
};

}  // namespace Engine
