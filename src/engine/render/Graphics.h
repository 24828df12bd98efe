#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawStats.h"

namespace Engine {

class Camera;
class Texture;
namespace Gl {
class Device;
}

struct GraphicsFacts {
    std::string name;
    std::string vendor;
    std::string version;
    int maxTextureSize = 0;
    int renderTargetCount = 0;
    /// Drawn by the processor, for want of a graphics card.
    bool isSoftware = false;
};

/// Draws pictures; reached as `Global<Graphics>()`. The graphics device starts with the first one.
class Graphics {
public:
    Graphics();
    ~Graphics();

    /// Empty while a headless client has drawn nothing.
    GraphicsFacts Facts();

    /// The share of the screen's width and height at which models are drawn. Canvases stay sharp.
    void SetRenderScale(float scale);

    /// Draws the frame into the window, or off screen when headless.
    void DrawFrame();
    /// Spares the first picture of a scene the making of its target and of the variants that earlier runs drew, by
    /// taking a step towards them after each frame that is drawn in the next so many seconds. A loading view calls
    /// this as it begins to fade in, when that time goes by anyway. Nothing of it is seen.
    void PrepareForScenes(double seconds);
    /// Draws the frame as the window would show it, and reads it back.
    Owned<Texture> CaptureScreen();
    /// Draws what the camera sees of those layers, without overlay canvases, and reads it back.
    Owned<Texture> Capture(Camera& camera, int width, int height, LayerMask layers);

    const DrawStats& LastStats() const { return _lastStats; }

private:
    Gl::Device& Device();
    void DrawScreen(bool isForWindow = false);

    std::unique_ptr<Gl::Device> _device;
    float _renderScale = 1;
    /// On the monotonic clock.
    double _endOfPreparation = 0;
    DrawStats _lastStats;
};

}  // namespace Engine
