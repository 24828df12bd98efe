#include "engine/render/gl/Device.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ShadowArea.h"
#include "engine/render/Texture.h"

namespace Engine::Gl {
namespace {

/// Sun intensity 1.6 and the usual ambient light together show a colour as it was painted.
constexpr float kLightPerSunIntensity = 0.5f;
constexpr int kShadowMapSize = 2048;
constexpr int kSoftwareShadowMapSize = 1024;

GraphicsFacts QueryFacts() {
    const auto text = [](GLenum name) {
        const GLubyte* characters = glGetString(name);
        return std::string{characters != nullptr ? reinterpret_cast<const char*>(characters) : ""};
    };
    GraphicsFacts facts{.name = text(GL_RENDERER), .vendor = text(GL_VENDOR), .version = text(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &facts.renderTargetCount);
    facts.isSoftware = facts.name.starts_with("llvmpipe") || facts.name.starts_with("softpipe");
    return facts;
}

GLenum WindowColorFormat() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

Vector4 ToLinear(const Color& color) {
    return color.ToVector() * color.ToVector();
}

PictureUniforms UniformsFor(const View& view, const PictureSettings& settings) {
    const Atmosphere& air = settings.atmosphere;
    return {.worldToClip = view.worldToClip,
            .eyeAndTime = {view.position, settings.seconds},
            .viewForward = {view.forward, 0},
            .toSun = {-settings.sun.direction, 0},
            .sunLight = ToLinear(settings.sun.color) * std::max(settings.sun.intensity, 0.0f) * kLightPerSunIntensity,
            .ambientLight = ToLinear(air.ambientColor) * std::max(air.ambientIntensity, 0.0f),
            .fogColor = air.fogColor.ToVector(),
            .skyColor = air.fogColor.ToVector() * air.skyTint.ToVector(),
            .fog = {view.camera->ShowsFog() ? air.fogDensity : 0, air.fogStart, 0, 0}};
}

void Clear(const Color& color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Depth is dropped: a turned element must not be clipped.
Matrix4 PixelsToClip(int width, int height) {
    return {Vector4{2.0f / static_cast<float>(width), 0, 0, 0}, Vector4{0, 2.0f / static_cast<float>(height), 0, 0},
            Vector4{0}, Vector4{-1, -1, 0, 1}};
}

}  // namespace

Device::Device()
    : _facts(QueryFacts()),
      _variantsFile(Application::Get().cacheFolder.empty() ? "" : Application::Get().cacheFolder + "/drawing.variants"),
      _knownVariants(_variantsFile.empty() ? std::set<DrawingVariant>{} : ReadDrawingVariants(_variantsFile)),
      _shadowMap(_facts.isSoftware ? kSoftwareShadowMapSize : kShadowMapSize),
      _colorFormat(WindowColorFormat()) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

DrawStats Device::Draw(const DrawList& list, const PictureSettings& settings) {
    _stats = {};
    _assets.DropDestroyed();
    _flats.SetTriangles(list);

    const bool hasScene = list.View().camera != nullptr;
    if (hasScene) DrawScene(list, settings);
    // Spares the picture target, and a copy of every frame.
    const bool isStraightToWindow = settings.isForWindow && (!hasScene || ResolveIntoWindow(settings));
    if (isStraightToWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, settings.width, settings.height);
    } else {
        _picture.SetSize(settings.width, settings.height);
        if (hasScene) ResolveScene();
        _picture.Bind();
    }
    if (hasScene) {
        DrawBlended(list, list.InFront(), list.View().worldToClip, MeshPainter::Pass::WithoutShadows);
    } else {
        Clear({0, 0, 0, 1});
    }
    if (settings.showsOverlay) {
        DrawBlended(list, list.Overlay(), PixelsToClip(settings.width, settings.height),
                    MeshPainter::Pass::WithoutShadows);
    }
    if (settings.isForWindow && !isStraightToWindow) {
        _picture.CopyToWindow();
    }
    RememberVariants();
    return _stats;
}

Owned<Texture> Device::ReadPicture() const {
    auto texture = MakeOwned<Texture>(_picture.Width(), _picture.Height());
    _picture.Read(texture->EditPixels());
    return texture;
}

void Device::DrawScene(const DrawList& list, const PictureSettings& settings) {
    const View& view = list.View();
    const std::optional<ShadowArea> shadows = ShadowArea::Fit(list, settings.sun, _shadowMap.Size());
    PictureUniforms uniforms = UniformsFor(view, settings);
    if (shadows) {
        uniforms.worldToShadow = shadows->worldToClip;
        uniforms.shadow = {settings.sun.shadowStrength, 1.0f / static_cast<float>(_shadowMap.Size()),
                           shadows->texelSize, 0};
    }
    Upload<PictureUniforms>(GL_UNIFORM_BUFFER, _uniforms, {&uniforms, 1}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kPictureBinding, _uniforms.Name());
    if (shadows) {
        DrawShadowMap(list, shadows->casters);
    }

    // Text must stay sharp, so a scene with a camera's canvas between its models is not scaled.
    const bool isScaled = !std::ranges::any_of(list.AmongModels(), &DrawList::Blended::isCameraCanvas);
    SetSceneSize(settings, isScaled ? settings.renderScale : 1);
    _scene.Bind();

    const bool showsSky = view.camera->Background() == CameraBackground::Sky;
    const auto pass = shadows ? MeshPainter::Pass::WithShadows : MeshPainter::Pass::WithoutShadows;
    Clear(showsSky ? settings.atmosphere.fogColor : view.camera->BackgroundColor());
    _meshes.Draw(list.Opaque(), list.Surfaces(), pass);
    if (showsSky) {
        DrawSky(view);
    }
    DrawBlended(list, list.AmongModels(), view.worldToClip, pass);
}

void Device::DrawShadowMap(const DrawList& list, std::span<const DrawList::Instance> casters) {
    BeginShadowMap();
    _meshes.Draw(casters, list.Surfaces(), MeshPainter::Pass::ShadowMap);
    EndShadowMap();
    _stats.shadowTriangles = _stats.triangles;
}

void Device::BeginShadowMap() {
    _shadowMap.BindForDrawing();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushed back by the reach of the filter, a slope does not shade itself.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
}

void Device::EndShadowMap() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    _shadowMap.BindForReading();
}

bool Device::PrepareNext(const PictureSettings& settings) {
    const PictureUniforms uniforms;
    Upload<PictureUniforms>(GL_UNIFORM_BUFFER, _uniforms, {&uniforms, 1}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kPictureBinding, _uniforms.Name());
    // A single pixel is enough to have the driver compile what a picture needs. It compiles something for each of
    // these steps, which together would hold up a fade for several frames.
    if (SetSceneSize(settings, settings.renderScale)) _targetSteps = 0;
    if (_targetSteps < kTargetSteps) {
        const int step = _targetSteps++;
        if (step == 0) {
            _scene.Bind();
            Clear({0, 0, 0, 1});
            glViewport(0, 0, 1, 1);
            DrawSkyTriangle(Matrix4{1});
        } else if (step == 1) {
            // The window's next picture covers this one before it is shown.
            if (!settings.isForWindow || !ResolveIntoWindow(settings)) {
                _picture.SetSize(settings.width, settings.height);
                ResolveScene();
            }
        } else if (settings.isForWindow && !GoesStraightToWindow(settings)) {
            _picture.CopyToWindow();
        }
        return true;
    }
    const auto isPrepared = [this](const DrawingVariant& variant) { return _meshes.Uses().contains(variant); };
    const auto next = std::ranges::find_if_not(_knownVariants, isPrepared);
    if (next == _knownVariants.end()) return false;
    const bool isDepthOnly = (next->features & kDepthOnly) != 0;
    if (isDepthOnly) {
        BeginShadowMap();
    } else {
        _scene.Bind();
    }
    glViewport(0, 0, 1, 1);
    try {
        _meshes.Prepare(*next);
    } catch (const std::exception& error) {
        // Listed by an earlier run, which is not sure to be this build on this driver: a variant that is never
        // drawn costs nothing, and one that is drawn fails as it would have without the list.
        LogWarning(std::string("A drawing variant of the last run is not prepared: ") + error.what());
        _knownVariants.erase(next);
        KeepVariants();  // so that the next run does not try it again
    }
    if (isDepthOnly) EndShadowMap();
    return true;
}

/// Written as they are first drawn, so that the next run can prepare them while a loading view fades in.
void Device::RememberVariants() {
    // The painter only ever adds to its variants, so most frames, which draw nothing new, end here.
    if (_meshes.Uses().size() == _rememberedCount) return;
    _rememberedCount = _meshes.Uses().size();
    const size_t knownCount = _knownVariants.size();
    for (const auto& [variant, uses] : _meshes.Uses()) _knownVariants.insert(variant);
    if (_knownVariants.size() != knownCount) KeepVariants();
}

void Device::KeepVariants() {
    if (_variantsFile.empty()) return;
    // The list holds only so many: those that this run drew most are the likeliest to be drawn first by the next,
    // and those of earlier runs that it did not draw the least.
    std::vector<DrawingVariant> mostUsedFirst(_knownVariants.begin(), _knownVariants.end());
    const auto uses = [this](const DrawingVariant& variant) {
        const auto found = _meshes.Uses().find(variant);
        return found == _meshes.Uses().end() ? 0 : found->second;
    };
    std::ranges::stable_sort(mostUsedFirst, std::ranges::greater{}, uses);
    try {
        WriteDrawingVariants(_variantsFile, mostUsedFirst);
    } catch (const std::exception& error) {
        LogWarning(std::string("The drawing variants are not kept for the next run: ") + error.what());
        _variantsFile.clear();  // one line says it; the next write would fail alike
    }
}

bool Device::SetSceneSize(const PictureSettings& settings, float scale) {
    const auto scaled = [scale](int pixels) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
    };
    const int width = scaled(settings.width);
    const int height = scaled(settings.height);
    const bool isNew = width != _scene.Width() || height != _scene.Height();
    _scene.SetSize(width, height);
    return isNew;
}

void Device::DrawSky(const View& view) {
    // Below the horizon the sky is the fog colour, which is already there.
    const auto looksUp = [&view](Vector2 corner) { return view.RayThrough(corner).direction.y > 0; };
    if (!looksUp({-1, 1}) && !looksUp({1, 1}) && !looksUp({-1, -1}) && !looksUp({1, -1})) {
        return;
    }
    DrawSkyTriangle(view.clipToWorld);
}

void Device::DrawSkyTriangle(const Matrix4& clipToWorld) {
    glUniformMatrix4fv(_sky.Use(0).transform, 1, GL_FALSE, glm::value_ptr(clipToWorld));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_noVertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    _stats.CountCall(1);
}

void Device::DrawBlended(const DrawList& list, std::span<const DrawList::Blended> items, const Matrix4& transform,
                         MeshPainter::Pass pass) {
    std::vector<DrawList::Instance> instances;
    const auto drawInstances = [&] {
        if (!instances.empty()) {
            _meshes.Draw(instances, list.Surfaces(), pass);
            instances.clear();
        }
    };
    for (const DrawList::Blended& item : items) {
        if (item.instance.mesh != nullptr) {
            _flats.Flush();
            instances.push_back(item.instance);
        } else {
            drawInstances();
            _flats.Add(item.flat, transform);
        }
    }
    drawInstances();
    _flats.Flush();
}

bool Device::GoesStraightToWindow(const PictureSettings& settings) const {
    return settings.isForWindow && _windowTakesScene == true && _scene.Width() == settings.width &&
           _scene.Height() == settings.height;
}

bool Device::ResolveIntoWindow(const PictureSettings& settings) {
    if (_scene.Width() != settings.width || _scene.Height() != settings.height || _windowTakesScene == false) {
        return false;
    }
    if (_windowTakesScene) {
        _scene.CopyToWindow();
        return true;
    }
    // The window may keep its pixels in a form into which the device cannot resolve samples.
    glGetError();
    _scene.CopyToWindow();
    _windowTakesScene = glGetError() == GL_NO_ERROR;
    return *_windowTakesScene;
}

void Device::ResolveScene() {
    if (_scene.Width() == _picture.Width() && _scene.Height() == _picture.Height()) {
        _scene.CopyTo(_picture);
        return;
    }
    _smallScene.SetSize(_scene.Width(), _scene.Height());
    _scene.CopyTo(_smallScene);
    _smallScene.CopyTo(_picture);
}

}  // namespace Engine::Gl
