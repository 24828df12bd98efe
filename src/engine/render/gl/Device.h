#pragma once

#include <optional>

#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Painters.h"
#include "engine/render/gl/Targets.h"

namespace Engine::Gl {

/// How one picture is drawn, apart from what is in it.
struct PictureSettings {
    int width = 1;
    int height = 1;
    /// Of the models only.
    float renderScale = 1;
    bool showsOverlay = true;
    /// Ends in the window, into which the picture is drawn straight unless its scene is scaled or the window cannot
    /// take the scene's samples.
    bool isForWindow = false;
    float seconds = 0;
    Sunshine sun;
    Atmosphere atmosphere;
};

/// Turns draw lists into pictures with OpenGL ES 3. Its context must be current for as long as it lives.
class Device {
public:
    Device();

    const GraphicsFacts& Facts() const { return _facts; }

    /// The picture stays until the next one is drawn, unless it went straight to the window.
    DrawStats Draw(const DrawList& list, const PictureSettings& settings);
    Owned<Texture> ReadPicture() const;
    /// Takes the next step towards drawing scenes in pictures of these settings, if there is one left: makes the
    /// scene target, or has the driver compile a variant that an earlier run drew. The picture is lost.
    bool PrepareNext(const PictureSettings& settings);

private:
    void DrawScene(const DrawList& list, const PictureSettings& settings);
    void DrawShadowMap(const DrawList& list, std::span<const DrawList::Instance> casters);
    void RememberVariants();
    /// Writes the known variants for the next run.
    void KeepVariants();
    /// Answers whether the target is new.
    bool SetSceneSize(const PictureSettings& settings, float scale);
    void BeginShadowMap();
    void EndShadowMap();
    void DrawSky(const View& view);
    void DrawSkyTriangle(const Matrix4& clipToWorld);
    void DrawBlended(const DrawList& list, std::span<const DrawList::Blended> items, const Matrix4& transform,
                     MeshPainter::Pass pass);
    /// Whether the scene of such a picture is resolved straight into the window, as far as is known yet.
    bool GoesStraightToWindow(const PictureSettings& settings) const;
    /// Resolves the scene straight into the window, where the window takes it; else answers false.
    bool ResolveIntoWindow(const PictureSettings& settings);
    void ResolveScene();

    GraphicsFacts _facts;
    std::string _variantsFile;
    /// Also those that earlier runs drew.
    std::set<DrawingVariant> _knownVariants;
    /// How many of the painter's variants are among them.
    size_t _rememberedCount = 0;
    /// Drawing the sky into it, resolving it and copying that to the window.
    static constexpr int kTargetSteps = 3;
    /// Taken towards the scene target of its present size.
    int _targetSteps = kTargetSteps;
    DrawStats _stats;
    AssetCopies _assets;
    MeshPainter _meshes{_assets, _stats};
    FlatPainter _flats{_assets, _stats};
    ProgramVariants _sky{kSkySource};
    VertexArray _noVertices;
    Buffer _uniforms;
    ShadowMap _shadowMap;
    /// That of the window, into which a scene can then be resolved: the alpha that blending leaves is never seen.
    GLenum _colorFormat;
    Target _scene{Target::Kind::Scene, _colorFormat};
    Target _smallScene{Target::Kind::ColorOnly, _colorFormat};
    /// Only made for a picture that is read, scaled or not taken by the window.
    Target _picture{Target::Kind::ColorOnly, _colorFormat};
    /// Known once the first scene has been resolved into the window.
    std::optional<bool> _windowTakesScene;
};

}  // namespace Engine::Gl
