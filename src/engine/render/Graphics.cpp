/*
 * Draws pictures for the window and for captures, and spends spare time after a frame on preparing
 * the device. Each picture takes the same path: `Draw` collects from the draw sources and the
 * entities, sorts the list, and passes it to the device with the sun, atmosphere and time. The
 * device is made on first use by `Device`.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/input/Screen.h"
#include "engine/input/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/EntityMeshes.h"
#include "engine/render/SunLight.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"

namespace Engine {
namespace {

constexpr float kSmallestRenderScale = 0.1f;
/// About a frame at the usual pace, so that a fade goes on smoothly.
constexpr double kPreparationPerFrame = 1.0 / 60;
/// Shader time starts over after this long, before a float grows too coarse for it.
constexpr double kShaderTimePeriod = 3600;

DrawStats Draw(Gl::Device& device, Camera* camera, LayerMask layers, Gl::PictureSettings settings) {
    const float aspect = static_cast<float>(settings.width) / static_cast<float>(settings.height);
    // Without a camera the list gets a default view.
    DrawList list{camera ? View{*camera, aspect, layers} : View{}};
    Global<DrawSources>().SubmitAll(list);
    SubmitEntityMeshes(list);
    list.Sort();

    // Wraps while still a double, so the fraction survives the cast: 7205.5 seconds become 5.5.
    settings.seconds = static_cast<float>(std::fmod(Clock::Time(), kShaderTimePeriod));
    settings.sun = SunLight::SeenOn(camera ? camera->CullingMask() : LayerMask{});
    settings.atmosphere = Global<Atmosphere>();
    return device.Draw(list, settings);
}

}  // namespace

Graphics::Graphics() {
    // Made first, the window outlives the device that needs its context.
    Global<Window>();
}

Graphics::~Graphics() = default;

GraphicsFacts Graphics::Facts() {
    // Asking for facts may create the device. With a headless window and no device yet, it gives
    // blank facts instead of requesting a context.
    return _device || !Global<Window>().IsHeadless() ? Device().Facts() : GraphicsFacts{};
}

void Graphics::SetRenderScale(float scale) {
    // Ends up between 0.1 and 1: a scale of 0 becomes 0.1, and 3 becomes 1.
    _renderScale = std::max(Clamp01(scale), kSmallestRenderScale);
}

void Graphics::DrawFrame() {
    const bool hasWindow = !Global<Window>().IsHeadless();
    DrawScreen(hasWindow);
    if (hasWindow) {
        Global<Window>().Present();
    }
    // After the picture is shown, which then waits for none of the steps.
    const double start = Clock::MonotonicSeconds();
    const Screen& screen = Global<Screen>();
    // Time is checked only between steps, so one long step can overrun the share of this frame.
    for (double now = start; now < _endOfPreparation && now - start < kPreparationPerFrame;
         now = Clock::MonotonicSeconds()) {
        if (!Device().PrepareNext({.width = screen.Width(),
                                   .height = screen.Height(),
                                   .renderScale = _renderScale,
                                   .isForWindow = hasWindow})) {
            // Nothing is left to prepare. Zero ends this loop and keeps later frames out of it
            // until `PrepareForScenes` sets a new end.
            _endOfPreparation = 0;
        }
    }
}

void Graphics::PrepareForScenes(double seconds) {
    // Only sets a deadline; the work itself happens in `DrawFrame`.
    _endOfPreparation = Clock::MonotonicSeconds() + seconds;
}

Owned<Texture> Graphics::CaptureScreen() {
    // Draws the screen again, so the picture shows the scene as it is now.
    DrawScreen();
    return Device().ReadPicture();
}

Owned<Texture> Graphics::Capture(Camera& camera, int width, int height, LayerMask layers) {
    // Checked before `Draw` divides the width by the height.
    if (width < 1 || height < 1) throw std::invalid_argument("A picture needs at least one pixel");
    _lastStats = Draw(Device(), &camera, layers, {.width = width, .height = height, .showsOverlay = false});
    return Device().ReadPicture();
}

Gl::Device& Graphics::Device() {
    if (!_device) {
        // The device needs a current context, so this must precede its construction.
        Global<Window>().RequireContext();
        _device = std::make_unique<Gl::Device>();
    }
    return *_device;
}

void Graphics::DrawScreen(bool isForWindow) {
    const Screen& screen = Global<Screen>();
    const Ref<Camera> camera = Camera::Current();
    // With no active camera the layer mask is empty, yet overlay canvases still enter the list, as
    // `AddCanvas` does not test their layer.
    _lastStats = Draw(
        Device(), camera.Get(), camera ? camera->CullingMask() : LayerMask{},
        {.width = screen.Width(), .height = screen.Height(), .renderScale = _renderScale, .isForWindow = isForWindow});
}

}  // namespace Engine
