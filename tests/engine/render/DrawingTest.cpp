/*
 * Draws small scenes spawned from YAML and compares pixels, draw statistics, texture counts and
 * the saved list of drawing variants with what each scene must give. Draw captures the screen, and
 * At finds the pixel where the camera projects a world point, so expectations are written in world
 * coordinates. Two tests drive a Gl::Device with draw lists of their own, to compare the window's
 * framebuffer with a picture. A replacement of glGetProgramiv counts program links and refuses
 * chosen ones. Its state is global, so the test that uses it resets it around each drawing it
 * measures.
 */
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Files.h"
#include "engine/entities/Conversion.h"
#include "engine/entities/EntityRuntime.h"
#include "engine/entities/TransformRecords.h"
#include "engine/input/Screen.h"
#include "engine/input/Window.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/DrawingVariants.h"
#include "engine/render/gl/Program.h"
#include "support/EngineTest.h"

/// Stands in for the driver's word on whether a program links: counts the links, and refuses those with a stage whose
/// source has `refused` in it.
namespace FakeDriver {
// Goes up with every query of GL_LINK_STATUS, whatever the answer, so a refused program counts
// too. A test sets it to 0 just before the picture it measures.
int links = 0;
// Empty refuses nothing. It is matched as plain text against the shader source, so a trailing
// newline, as in "#define WATER\n", keeps longer names with the same beginning from matching.
std::string refused;
}  // namespace FakeDriver

extern "C" void glGetProgramiv(GLuint program, GLenum name, GLint* value) {
    // RTLD_NEXT finds the definition that comes after this one in the search order. A plain call
    // by name would come back here and recurse without end.
    static const auto driver = reinterpret_cast<decltype(&glGetProgramiv)>(dlsym(RTLD_NEXT, "glGetProgramiv"));
    // The driver answers first, so other queries, and programs that are not refused, keep its real
    // value.
    driver(program, name, value);
    if (name != GL_LINK_STATUS) return;
    ++FakeDriver::links;
    std::array<GLuint, 2> stages{};
    GLsizei count = 0;
    glGetAttachedShaders(program, stages.size(), &count, stages.data());
    // With nothing refused the span is empty and no source is fetched. Without this check, a
    // search for an empty string would succeed in every source and refuse every program.
    for (const GLuint stage : std::span(stages).first(FakeDriver::refused.empty() ? 0 : count)) {
        std::string source(1 << 16, '\0');
        GLsizei length = 0;
        glGetShaderSource(stage, static_cast<GLsizei>(source.size()), &length, source.data());
        // Only the first length characters are source; the rest of the buffer is zero padding.
        if (source.substr(0, length).find(FakeDriver::refused) != std::string::npos) *value = GL_FALSE;
    }
}

namespace Engine {
namespace {

constexpr Color32 kBlack{0, 0, 0};
constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kBlue{0, 0, 255};

/// Unit squares that face -Z.
constexpr const char* kAssets = R"(
assets:
  Square: {asset: Mesh, geometry: {positions: [[-.5, -.5, 0], [-.5, .5, 0], [.5, .5, 0], [.5, -.5, 0]], indices: [0, 1, 2, 0, 2, 3],
                                   uvs: [[0, 0], [0, 1], [1, 1], [1, 0]]}}
  Red: {asset: Material, shader: Unlit, properties: {_BaseColor: "#FF0000"}}
  White: {asset: Material, shader: Unlit}
  Grey: {asset: Material, properties: {_BaseColor: "#808080"}}
  Water: {asset: Material, shader: Water, properties: {_BaseColor: "#5BB7D4"}}
  Leaves: {asset: Material, shader: Foliage}
  Flag: {asset: Sprite, width: 1, height: 2, pixelsPerUnit: 1, pixels: ["#00FF00", "#0000FF"]}
  Dot: {asset: Sprite, width: 1, height: 1, pixelsPerUnit: 1, keepsPixels: false, pixels: ["#00FF00"]}
  Twin: {asset: Sprite, width: 1, height: 1, pixelsPerUnit: 1, keepsPixels: false, pixels: ["#00FF00"]}
  Other: {asset: Sprite, width: 1, height: 1, pixelsPerUnit: 1, keepsPixels: false, pixels: ["#FF0000"]}
  Tiled: {asset: Sprite, width: 1, height: 1, pixelsPerUnit: 1, keepsPixels: false, wrap: Repeat, pixels: ["#00FF00"]}
  Mipmapped: {asset: Sprite, width: 1, height: 1, pixelsPerUnit: 1, keepsPixels: false, hasMipmaps: true, pixels: ["#00FF00"]}
  red: {template: {MeshRenderer: {mesh: a#Square, materials: [a#Red]}}}
  grey: {template: {MeshRenderer: {mesh: a#Square, materials: [a#Grey]}}}
)";

/// A unit square facing -Z, like `Square`, of `side` by `side` vertices of one colour.
MeshGeometry Grid(uint32_t side, Color32 color) {
    MeshGeometry grid;
    for (uint32_t row = 0; row < side; ++row) {
        for (uint32_t column = 0; column < side; ++column) {
            // Dividing by side - 1 puts the first and last vertices on the edges: a side of 3
            // gives 0, 0.5 and 1, which the shift by half turns into -0.5, 0 and 0.5. The side
            // must be at least 2, as 1 divides by zero.
            const Vector2 place = Vector2(column, row) / static_cast<float>(side - 1);
            grid.positions.emplace_back(place - 0.5f, 0);
            grid.uvs.push_back(place);
        }
    }
    grid.normals.assign(grid.positions.size(), {0, 0, -1});
    grid.colors.assign(grid.positions.size(), color);
    // There is one cell fewer than vertices along each side. Writing row + 1 < side rather than
    // row < side - 1 keeps the unsigned arithmetic from wrapping round at a side of 0.
    for (uint32_t row = 0; row + 1 < side; ++row) {
        for (uint32_t column = 0; column + 1 < side; ++column) {
            const uint32_t corner = row * side + column;
            const uint32_t above = corner + side;
            // Both triangles have the winding of Square, so that they face the same way. With a
            // side of 3 the first cell gives 0, 3, 4 and 0, 4, 1.
            grid.indices.insert(grid.indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    return grid;
}

/// A canvas of one rectangle.
struct Sheet : Object, IDrawSource {
    Sheet(CanvasDrawing drawing, Rect rect, float z, Color32 color) : drawing(std::move(drawing)) {
        // The corners go round in the order that the indices below expect, and serve as texture
        // coordinates as well. Rect{0.5, 0.5, 1, 1} gives (0.5, 0.5), (0.5, 1.5), (1.5, 1.5) and
        // (1.5, 0.5).
        for (const Vector2& corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
            vertices.push_back({{rect.Min() + rect.Size() * corner, 0}, corner, color});
        }
        // The vertices are flat, so the depth goes into the translation column of the matrix. The
        // name needs this->, as the parameter of the same name hides the member and has been moved
        // from.
        this->drawing.localToWorld[3].z = z;
        Global<DrawSources>().Add(this);
    }

    // Hands over the drawing as it stands at each submission, so a test may change its space
    // between frames and see the change in the next draw list.
    void Submit(DrawList& list) override {
        drawing.vertices = vertices;
        drawing.indices = indices;
        drawing.batches = batches;
        list.AddCanvas(drawing);
    }

    CanvasDrawing drawing;
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3};
    // The 6 is the number of indices above; the two must change together.
    std::vector<CanvasBatch> batches{{nullptr, 6}};
};

class Drawing3D : public Testing::EngineTest {
protected:
    Drawing3D() {
        Global<Screen>().SetSize(160, 120);
        AddContent({{"a.yaml", kAssets}});
        // The camera looks along +Z from 10 units before the plane z = 0, where most of the tests
        // place their surfaces. Nothing drawn leaves black, which the tests compare empty places
        // with.
        camera = Spawn("{position: [0, 0, -10], Camera: {background: Color}}")->GetComponent<Camera>();
    }

    void Draw() { picture = Global<Graphics>().CaptureScreen(); }
    /// The pixel of the last picture where the camera says that this point is.
    Color32 At(Vector3 point) const {
        // Uses the camera as it is now, not as it was when the picture was taken, so it must not
        // move between Draw and At. The casts below cut off fractions: 80.5 reads column 80.
        const Vector3 pixel = camera->WorldToScreenPoint(point);
        return picture->Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    /// The textures the graphics device holds.
    static int DeviceTextureCount() {
        int count = 0;
        // GL cannot list its textures, so the names from 1 to 999 are tried one by one. A
        // generated name counts only once it has been bound. The device's own textures may be
        // among them, which is why tests compare counts rather than expect a fixed number.
        for (GLuint name = 1; name < 1000; ++name) count += glIsTexture(name) ? 1 : 0;
        return count;
    }
    bool RedrawsDifferently() {
        // Draw replaces the member, so the old picture is held here for the comparison. No time
        // passes in between: a difference comes from what changed since the last Draw. Afterwards
        // picture is the new one.
        const Owned<Texture> before = picture;
        Draw();
        return !std::ranges::equal(before->Pixels(), picture->Pixels());
    }

    /// Shadowed, lit and moving surfaces and a blended one under the sky, after a restart of the runtime.
    void SetUpVariedScene() {
        // Repeats what the constructor did, for a runtime that has started afresh. Where the
        // runtime still is the constructor's, the caller destroys the first camera beforehand, so
        // that only the one spawned here draws.
        Global<Screen>().SetSize(160, 120);
        AddContent({{"a.yaml", kAssets}});
        camera =
            Spawn("{position: [0, 10, -10], rotation: [45, 0, 0], Camera: {background: Sky}}")->GetComponent<Camera>();
        Spawn("{rotation: [45, 90, 0], SunLight: }");
        Spawn("{from: a#grey, rotation: [90, 0, 0], scale: 40}");
        Spawn("{from: a#grey, position: [0, 1, 0], MeshRenderer: {materials: [a#Leaves]}}");
        // Lies 0.1 above the ground, so that the two surfaces do not share a plane.
        Spawn("{from: a#grey, position: [2, 0.1, 0], rotation: [90, 0, 0], MeshRenderer: {materials: [a#Water]}}");
    }

    // Belongs to the running engine. A test that restarts the runtime must assign it again before
    // it calls At.
    Ref<Camera> camera;
    Owned<Texture> picture;
};

TEST_F(Drawing3D, PicturesRaysAndScreenPointsShareOneLeftHandedFrame) {
    const Vector3 place{3, 2, 0};
    // All three squares are made to face -Z, towards the camera. The second is turned round and
    // must vanish. The third has a negative scale, which reverses its winding on screen, yet must
    // still count as seen from the front.
    Spawn("{from: a#red, position: [3, 2, 0]}");
    Spawn("{from: a#red, position: [-3, 2, 0], rotation: [0, 180, 0]}");
    Spawn("{from: a#red, position: [0, -2, 0], scale: [-1, 1, 1]}");
    for (const bool isOrthographic : {false, true}) {
        camera->SetOrthographic(isOrthographic);
        Draw();
        const Vector3 pixel = camera->WorldToScreenPoint(place);
        // The centre of the picture is (80, 60), so +X lies to the right and +Y upwards, with
        // pixel rows counted from the bottom.
        EXPECT_GT(pixel.x, 100);
        EXPECT_GT(pixel.y, 80);
        // The depth runs along the view axis. The straight distance from the camera to (3, 2, 0)
        // would be about 10.6 instead.
        EXPECT_FLOAT_EQ(pixel.z, 10);
        EXPECT_EQ(At(place), kRed);
        EXPECT_EQ(At({-3, 2, 0}), kBlack) << "seen from behind";
        EXPECT_EQ(At({0, -2, 0}), kRed) << "mirrored";

        const Ray ray = camera->ScreenPointToRay(pixel);
        // The way is measured from the ray's own origin, which for an orthographic camera is not
        // the camera's position.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, place)), place), 1e-3f);
    }
}

TEST_F(Drawing3D, APictureOfChosenLayersHasNoOverlayAndLeavesTheCameraAlone) {
    Spawn("{from: a#red, position: [-2, 0, 0], layer: 3}");
    Spawn("{from: a#red, position: [2, 0, 0]}");
    const auto overlay = MakeOwned<Sheet>(CanvasDrawing{}, Rect{0, 0, 10, 10}, 0, kGreen);

    picture = camera->RenderToTexture(160, 120, LayerMask::Of(3));
    EXPECT_EQ(At({-2, 0, 0}), kRed);
    EXPECT_EQ(At({2, 0, 0}), kBlack);
    EXPECT_EQ(picture->Pixel(5, 5), kBlack);
    Draw();
    EXPECT_EQ(At({2, 0, 0}), kRed);
    EXPECT_EQ(picture->Pixel(5, 5), kGreen);
    // A size of zero is a bad argument, while 1,048,576 pixels is a proper number that cannot be
    // provided, hence two types of exception.
    EXPECT_THROW(camera->RenderToTexture(0, 10, {}), std::invalid_argument);
    EXPECT_THROW(camera->RenderToTexture(1 << 20, 10, {}), std::runtime_error);

    // Without a camera the models go, but the overlay stays, as it is drawn for the screen and not
    // for a camera.
    camera->SetEnabled(false);
    Draw();
    EXPECT_EQ(At({2, 0, 0}), kBlack);
    EXPECT_EQ(picture->Pixel(5, 5), kGreen);
}

TEST_F(Drawing3D, AModelStandsBetweenTwoCanvasesAndOverlaysGoByOrder) {
    const auto front =
        MakeOwned<Sheet>(CanvasDrawing{CanvasSpace::Camera, camera, 0, 2}, Rect{-3, -3, 6, 2.5f}, -2, kGreen);
    const auto back = MakeOwned<Sheet>(CanvasDrawing{CanvasSpace::Camera, camera, 0, 1}, Rect{-4, -4, 8, 8}, 2, kBlue);
    // Has no camera to belong to. It is nearer than everything else and large enough to cover it,
    // so if it were drawn the checks below would fail.
    const auto unseen =
        MakeOwned<Sheet>(CanvasDrawing{CanvasSpace::Camera, nullptr, 0, 3}, Rect{-4, -4, 8, 8}, -3, Color32{});
    const auto label =
        MakeOwned<Sheet>(CanvasDrawing{CanvasSpace::World, nullptr, 0, 1, true}, Rect{0.5f, 0.5f, 1, 1}, 1, kGreen);
    const auto top = MakeOwned<Sheet>(CanvasDrawing{.sortingOrder = 1}, Rect{0, 0, 10, 10}, 0, Color32{255, 0, 0, 128});
    const auto bottom = MakeOwned<Sheet>(CanvasDrawing{}, Rect{0, 0, 10, 10}, 0, kBlue);
    Spawn("{from: a#red, scale: 3}");
    Draw();
    // The front sheet reaches up to y = -0.5 and the red square to 1.5. So y = -1 meets the front
    // sheet, y = 1 only the square, and y = 2.5 passes above the square to the sheet behind.
    EXPECT_EQ(At({0, -1, 0}), kGreen);
    EXPECT_EQ(At({0, 1, 0}), kRed);
    EXPECT_EQ(At({0, 2.5f, 0}), kBlue);
    // The label lies at z = 1, behind the red square at z = 0, and still shows: its last drawing
    // setting, true, lets it be seen through models.
    EXPECT_EQ(At({1, 1, 1}), kGreen);
    // The top sheet was made first but has the higher order. Its alpha of 128 mixes 255 * 128 /
    // 255 = 128 of red with the remaining 127 of blue.
    EXPECT_EQ(picture->Pixel(5, 5), (Color32{128, 0, 127}));
}

TEST_F(Drawing3D, AFrameDrawnStraightIntoTheWindowLooksAsItsPictureDoes) {
    Spawn("{from: a#grey, scale: 3, rotation: [30, 20, 0]}");
    Spawn("{position: [1, 1, -1], MeshRenderer: {mesh: a#Square, materials: [a#Water]}}");
    const auto label =
        MakeOwned<Sheet>(CanvasDrawing{CanvasSpace::World, nullptr, 0, 1, true}, Rect{0.5f, 0.5f, 1, 1}, 1, kGreen);
    const auto top = MakeOwned<Sheet>(CanvasDrawing{}, Rect{0, 0, 40, 30}, 0, Color32{255, 0, 0, 128});
    const auto draw = [&](Gl::Device& device, bool isForWindow) {
        // Builds by hand the list for one frame: the view first, then what the sources submit, and
        // the sort last, as it can only order what is already there.
        DrawList list{View{*camera, 160.0f / 120, camera->CullingMask()}};
        Global<DrawSources>().SubmitAll(list);
        list.Sort();
        device.Draw(list, {.width = 160, .height = 120, .isForWindow = isForWindow});
    };
    // GL calls need a current context, so this comes before the device and the calls on it.
    Global<Window>().RequireContext();
    Gl::Device device;
    draw(device, false);
    const Owned<Texture> expected = device.ReadPicture();

    // The second frame starts from the state that the first left in the device and in GL, and must
    // look the same.
    for (int frame = 0; frame < 2; ++frame) {
        draw(device, true);
        std::vector<Color32> window(160 * 120);
        // Framebuffer 0 is the window's; without this the read could come from whichever target
        // the device left bound.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, 160, 120, GL_RGBA, GL_UNSIGNED_BYTE, window.data());
        // Only colour is compared. The window's alpha is overwritten with 255, the value that the
        // picture must have in every pixel.
        for (Color32& pixel : window) pixel.a = 255;
        EXPECT_TRUE(std::ranges::equal(window, expected->Pixels())) << "frame " << frame;
    }
    // GL keeps an error until it is asked for, so this one query covers the calls of the whole
    // test.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Drawing3D, WindowFramesLookAsTheirPicturesAcrossScalesSizesAndReadBacks) {
    Spawn("{from: a#grey, scale: 3, rotation: [30, 20, 0]}");
    Spawn("{position: [1, 1, -1], MeshRenderer: {mesh: a#Square, materials: [a#Water]}}");
    // Behind the water and in front of the grey square; switched between world and camera space.
    const auto glass = MakeOwned<Sheet>(CanvasDrawing{CanvasSpace::World, camera, 0, 1}, Rect{-1, -1, 2, 2}, -0.5f,
                                        Color32{0, 0, 255, 90});
    const auto veil = MakeOwned<Sheet>(CanvasDrawing{CanvasSpace::Camera, camera, 0, 2}, Rect{-2, 0, 3, 1}, -3,
                                       Color32{0, 255, 0, 160});
    const auto top = MakeOwned<Sheet>(CanvasDrawing{}, Rect{0, 0, 40, 30}, 0, Color32{255, 0, 0, 128});
    struct Case {
        int width;
        int height;
        // The share of the picture's size at which models are drawn. One case does not come out
        // whole: 200 by 90 at 0.25 is 50 by 22.5.
        float renderScale;
        CanvasSpace glassSpace;
    };
    // One device through them all, as the window's size and render scale change while the game runs.
    const Case cases[] = {
        {160, 120, 1, CanvasSpace::World},  {160, 120, 0.5f, CanvasSpace::World}, {160, 120, 0.5f, CanvasSpace::Camera},
        {200, 90, 1, CanvasSpace::Camera},  {200, 90, 0.25f, CanvasSpace::World}, {120, 160, 1, CanvasSpace::World},
        {160, 120, 1, CanvasSpace::Camera}, {160, 120, 0.5f, CanvasSpace::World},
    };
    // Leaves framebuffer 0 bound, so the device has to bind its own target before the next draw
    // instead of relying on what it bound last.
    const auto readWindow = [](int width, int height) {
        std::vector<Color32> pixels(static_cast<size_t>(width * height));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (Color32& pixel : pixels) pixel.a = 255;
        return pixels;
    };
    Global<Window>().RequireContext();
    Gl::Device device;
    for (const Case& c : cases) {
        // Changed on the living sheet, before the lists of this case are submitted, so the same
        // device meets both spaces.
        glass->drawing.space = c.glassSpace;
        const auto draw = [&](bool isForWindow) {
            DrawList list{
                View{*camera, static_cast<float>(c.width) / static_cast<float>(c.height), camera->CullingMask()}};
            Global<DrawSources>().SubmitAll(list);
            list.Sort();
            device.Draw(
                list, {.width = c.width, .height = c.height, .renderScale = c.renderScale, .isForWindow = isForWindow});
        };
        const std::string name = fmt::format("{}x{} at {}, glass {}", c.width, c.height, c.renderScale,
                                             c.glassSpace == CanvasSpace::Camera ? "between models" : "in the world");
        draw(true);
        // Kept before anything else is drawn: it is compared with the picture, and later shows
        // whether the window's contents survived the two pictures that follow.
        const std::vector<Color32> first = readWindow(c.width, c.height);
        // A screenshot taken in the same frame draws a picture of its own, and leaves the window's alone.
        draw(false);
        // Must be read before the small picture is drawn, as ReadPicture gives the latest one; the
        // width of 40 below shows that.
        const Owned<Texture> expected = device.ReadPicture();
        ASSERT_EQ(expected->Width(), c.width) << name;
        // And so does a camera's small picture for a texture.
        DrawList small{View{*camera, 4.0f / 3, camera->CullingMask()}};
        Global<DrawSources>().SubmitAll(small);
        small.Sort();
        device.Draw(small, {.width = 40, .height = 30, .showsOverlay = false});
        EXPECT_EQ(device.ReadPicture()->Width(), 40);
        EXPECT_TRUE(std::ranges::equal(first, expected->Pixels())) << name << ": the first frame";
        EXPECT_TRUE(std::ranges::equal(readWindow(c.width, c.height), first)) << name << ": after the screenshot";
        draw(true);
        EXPECT_TRUE(std::ranges::equal(readWindow(c.width, c.height), expected->Pixels()))
            << name << ": the frame after the screenshot";
        // What the device prepares for the next scene after a frame is shown is covered by the next frame.
        const Gl::PictureSettings next{
            .width = c.width, .height = c.height, .renderScale = c.renderScale, .isForWindow = true};
        // Stops at the first false, and after four calls at the latest, so a device that reports
        // more to do each time cannot hold up the test.
        for (int step = 0; step < 4 && device.PrepareNext(next); ++step) {
        }
        draw(true);
        EXPECT_TRUE(std::ranges::equal(readWindow(c.width, c.height), expected->Pixels()))
            << name << ": the frame after preparing";
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Drawing3D, TheRenderScaleBlursModelsButNotCanvases) {
    camera->SetOrthographic(true);
    // A size of 60 on 120 rows makes one unit one pixel. The square's left edge, 41 - 10 = 31,
    // then lies at column 80 + 31 = 111. At a quarter of the scale a model pixel spans columns 108
    // to 111, so the edge falls inside it and blurs.
    camera->SetOrthographicSize(60);
    Spawn("{from: a#red, position: [41, 0, 0], scale: 20}");
    // Exactly one pixel wide, from x = 1 to 2. It stays sharp, green at 1.5 and black at 2.5, only
    // if canvases are drawn at full size.
    const auto line = MakeOwned<Sheet>(CanvasDrawing{CanvasSpace::Camera, camera}, Rect{1, -20, 1, 40}, -5, kGreen);
    Global<Graphics>().SetRenderScale(0.25f);
    Draw();
    EXPECT_GT(At({41, 0, 0}).r, 250);
    EXPECT_LT(At({31.5f, 0, 0}).r, 200);
    EXPECT_EQ(At({1.5f, 0, 0}), kGreen);
    EXPECT_EQ(At({2.5f, 0, 0}), kBlack);
}

TEST_F(Drawing3D, TheNextRunPreparesWhatThisOneDrewAndNothingOfItIsSeen) {
    const std::string file = options.cacheFolder + "/drawing.variants";
    const auto setUp = [this] { SetUpVariedScene(); };
    // The scene brings its own camera, so the fixture's goes first.
    camera->GetSceneObject()->Destroy();
    setUp();
    FakeDriver::links = 0;
    Draw();
    // What the scene's first picture costs with nothing prepared; the cases marked -1 must come to
    // the same number.
    const int unpreparedLinks = FakeDriver::links;
    const Owned<Texture> unprepared = picture;
    const std::optional<std::string> variants = ReadFile(file);
    ASSERT_TRUE(variants);
    // The file has one line for each variant, so newlines count variants.
    EXPECT_GE(std::ranges::count(*variants, '\n'), 4) << "shadows and lit surfaces, still and moving";

    struct Case {
        // What the file holds when the next run starts.
        std::string listed;
        // Refused only while the run prepares, not when the scene is drawn.
        std::string refused;
        /// Of the scene's first picture; -1 where the list is set aside and it links all that the first run did.
        int links;
        std::string warning;
    };
    // The first list is whole, so nothing is left to link. The next four are spoilt by a foreign
    // first line, an unfinished last line, leading binary data and a megabyte of digits, and each
    // loses the whole list. The last list is whole too, but one program fails in preparation and
    // is linked when the scene needs it. The length of 16 keeps the zero bytes, at which a plain C
    // string would end after 8.
    const std::vector<Case> cases{
        {*variants, "", 0, ""},
        {"1024 0 0\n" + *variants, "", -1, "damaged or of another version"},
        {*variants + "3 0", "", -1, "damaged or of another version"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + *variants, "", -1, "damaged or of another version"},
        {*variants + std::string(1 << 20, '1'), "", -1, "damaged or of another version"},
        {*variants, "#define WATER\n", 1, "is not prepared: The graphics driver refused a shader"},
    };
    for (const Case& each : cases) {
        const std::string name = each.listed.substr(0, 24) + " refusing " + each.refused;
        // Written before the restart, so that the new run finds it from its beginning.
        WriteFileAtomically(file, each.listed);
        RestartRuntime();
        Global<Screen>().SetSize(160, 120);
        // Set only around the preparation and the empty frame. The scene drawn further down gets
        // the driver's real answer, so the refused variant can still link there.
        FakeDriver::refused = each.refused;
        Global<Graphics>().PrepareForScenes(1);
        Global<Graphics>().DrawFrame();
        FakeDriver::refused.clear();
        if (!each.refused.empty()) {
            EXPECT_EQ(std::ranges::count(ReadFile(file).value_or(""), '\n'), std::ranges::count(*variants, '\n') - 1)
                << "the next run does not try the refused variant again";
        }
        setUp();
        // Set back after the preparation, so that only links made while the scene is drawn count.
        FakeDriver::links = 0;
        Draw();
        EXPECT_EQ(FakeDriver::links, each.links < 0 ? unpreparedLinks : each.links) << name;
        EXPECT_TRUE(std::ranges::equal(picture->Pixels(), unprepared->Pixels())) << name;
        // Holds for each case: a list set aside is built again from what was drawn, and a refused
        // variant returns once it has been drawn.
        EXPECT_EQ(ReadFile(file), variants) << name << ": written anew";
        const std::string log = LogText();
        // This count does the work where no warning is expected, as the search for an empty text
        // below matches any log.
        EXPECT_EQ(std::ranges::count(log, '\n'), each.warning.empty() ? 0 : 1) << name << ": " << log;
        EXPECT_THAT(log, testing::HasSubstr(each.warning)) << name;
        // The next case counts lines from an empty log.
        ForgetLog();
    }
}

/// A list full of variants that this run does not draw makes room for those it draws.
TEST_F(Drawing3D, AWorldOfMoreVariantsThanAListHoldsKeepsThoseItDraws) {
    const std::string file = options.cacheFolder + "/drawing.variants";
    camera->GetSceneObject()->Destroy();
    SetUpVariedScene();
    Draw();
    const std::set<Gl::DrawingVariant> drawn = Gl::ReadDrawingVariants(file);
    ASSERT_FALSE(drawn.empty());

    std::vector<Gl::DrawingVariant> unused;
    // Fills a whole list with variants that the scene does not draw. The size is checked again
    // inside, as one pass can add two and the list may be full after the first.
    for (uint32_t features = 0; unused.size() < Gl::kMostDrawingVariants; ++features) {
        for (const bool isBlended : {false, true}) {
            const Gl::DrawingVariant variant{features | Gl::kAdditive, false, isBlended};
            if (!drawn.contains(variant) && unused.size() < Gl::kMostDrawingVariants) unused.push_back(variant);
        }
    }
    Gl::WriteDrawingVariants(file, unused);
    RestartRuntime();
    SetUpVariedScene();
    Draw();
    const std::set<Gl::DrawingVariant> kept = Gl::ReadDrawingVariants(file);
    // The list stays exactly full, so each drawn variant that came in pushed out an unused one.
    EXPECT_EQ(kept.size(), Gl::kMostDrawingVariants);
    // std::ranges::includes needs both ranges sorted, which the order of std::set provides.
    EXPECT_TRUE(std::ranges::includes(kept, drawn));
    EXPECT_EQ(LogText(), "");
}

TEST_F(Drawing3D, ACacheFolderThatCannotKeepTheVariantsSaysSoOnce) {
    // A folder stands where the file would go, and the folder inside keeps it from being removed
    // as an empty one, so writing the list must fail.
    std::filesystem::create_directories(options.cacheFolder + "/drawing.variants/taken");
    RestartRuntime();
    Global<Screen>().SetSize(160, 120);
    AddContent({{"a.yaml", kAssets}});
    camera = Spawn("{position: [0, 0, -10], Camera: {background: Sky}}")->GetComponent<Camera>();
    Spawn("{from: a#grey}");
    Draw();
    // Foliage needs a variant that the first picture did not, so there is something new to keep.
    // The second failure must add no line to the log.
    Spawn("{from: a#grey, position: [0, 1, 0], MeshRenderer: {materials: [a#Leaves]}}");
    Draw();
    EXPECT_EQ(std::ranges::count(LogText(), '\n'), 1) << LogText();
    EXPECT_THAT(LogText(), testing::HasSubstr("not kept for the next run"));
    ForgetLog();
}

TEST_F(Drawing3D, ShadowsFallAlongTheSunAlsoFromOutOfViewAndFogHidesTheDistance) {
    camera->GetSceneObject()->SetPosition({0, 10, -10});
    camera->GetSceneObject()->LookAt({0, 0, 0});
    Spawn("{rotation: [45, 90, 0], SunLight: }");
    Spawn("{from: a#grey, rotation: [90, 0, 0], scale: 40}");
    // The sun shines down at 45 degrees towards +X, so from a height of 20 the shadow lands 20
    // further along: -18 + 20 = 2. The square is 2 wide, so the shadow covers x from 1 to 3 and z
    // from -1 to 1, and (2, 0, 2) stays lit.
    Spawn("{from: a#grey, position: [-18, 20, 0], rotation: [90, 0, 0], scale: 2}");
    Draw();
    EXPECT_NEAR(At({-2, 0, 0}).g, 128, 6) << "daylight shows a colour as it was painted";
    EXPECT_LT(At({2, 0, 0}).g, 100);
    EXPECT_EQ(At({2, 0, 2}), At({-2, 0, 0}));

    const Color32 clear = At({0, 0, -3});
    // From the camera at (0, 10, -10) the point at z = -3 is about 12 away, short of the fog's
    // start at 14. The point at z = 4 is about 17 away, where this density already hides
    // everything.
    Global<Atmosphere>() = {.fogColor = {0, 0, 1}, .fogDensity = 2, .fogStart = 14};
    Draw();
    EXPECT_EQ(At({0, 0, -3}), clear);
    EXPECT_EQ(At({0, 0, 4}), kBlue);
}

TEST_F(Drawing3D, EachShownPropertyChangesOnlyTheRendererWhoseOwnMaterialHasIt) {
    using namespace ShaderProperty;
    const auto changed = Spawn("{from: a#grey, position: [-2, 0, 0]}")->GetComponent<MeshRenderer>();
    Spawn("{from: a#grey, position: [2, 0, 0]}");
    Draw();
    const Color32 plain = At({2, 0, 0});
    // Each change must show by itself. The cutoff of 2 lies above any alpha, which ends at 1, so
    // the surface disappears.
    const std::vector<std::function<void(Material&)>> changes{
        [](Material& material) { material.SetBaseColor({1, 1, 0}); },
        [](Material& material) { material.SetBaseColor(material.BaseColor().WithAlpha(0.5f)); },
        [this](Material& material) { material.SetTexture(kBaseMap, Load<Texture>("a#Flag")); },
        [](Material& material) { material.SetColor(kEmissionColor, {1, 0, 0}); },
        [](Material& material) { material.SetFloat(kCutoff, 2); },
        [](Material& material) { material.SetInt(kHighlight, 1); },
        [](Material& material) { material.SetInt(kShine, 1); },
        [](Material& material) { material.SetShader(Shader::Additive); },
    };
    for (const auto& change : changes) {
        // Goes back to the shared grey before each change, so that changes do not add up and
        // OwnMaterial starts from the plain material.
        changed->SetSharedMaterial(Load<Material>("a#Grey"));
        change(*changed->OwnMaterial());
        Draw();
        // The loop variable is a reference into the vector, so the difference of the addresses is
        // the index of the change.
        EXPECT_NE(At({-2, 0, 0}), plain) << "change " << &change - changes.data();
        EXPECT_EQ(At({2, 0, 0}), plain);
    }
}

TEST_F(Drawing3D, WaterMirrorsTheSkyAndMovesAsFoliageDoes) {
    const auto lake = Spawn("{rotation: [60, 0, 0], scale: 6, MeshRenderer: {mesh: a#Square, materials: [a#Water]}}")
                          ->GetComponent<MeshRenderer>();
    Draw();
    // No time has passed, so the waves must stand still; this shows that later differences come
    // from the setting or the clock.
    EXPECT_FALSE(RedrawsDifferently());
    lake->OwnMaterial()->SetFloat(ShaderProperty::kSkyBlend, 0);
    EXPECT_TRUE(RedrawsDifferently());
    RunFor(1);
    EXPECT_TRUE(RedrawsDifferently());

    lake->SetSharedMaterial(Load<Material>("a#Leaves"));
    // Sets the picture to compare with after the change of material, so that the next difference
    // comes from time alone.
    Draw();
    RunFor(1);
    EXPECT_TRUE(RedrawsDifferently());
}

TEST_F(Drawing3D, EqualLooksShareADrawCallAndWhatIsOutOfViewCostsNone) {
    // Each square gets a material of its own, but with equal contents, so the 200 must still count
    // as one look.
    for (int i = 0; i < 200; ++i)
        Spawn("{from: a#red, position: [-2, 0, 0]}")->GetComponent<MeshRenderer>()->OwnMaterial();
    for (const char* x : {"1", "3"}) {
        Spawn(std::string("{from: a#grey, position: [") + x +
              ", 0, 0], MeshRenderer: {mesh: {asset: Mesh, geometry: "
              "{positions: [[-1, -1, 0], [0, 1, 0], [1, -1, 0]], indices: [0, 1, 2]}}}}");
    }
    // One square is far to the side and the other behind the camera at z = -10; neither may add to
    // the counts below.
    Spawn("{from: a#grey, position: [100, 0, 0]}");
    Spawn("{from: a#grey, position: [0, 0, -20]}");
    Draw();
    EXPECT_EQ(Global<Graphics>().LastStats().drawCalls, 2) << "one instanced, one merged";
    // The 200 squares have 2 triangles each, and the two single triangles, each with a mesh of its
    // own, make up the rest: 400 + 2.
    EXPECT_EQ(Global<Graphics>().LastStats().triangles, 402);
    EXPECT_EQ(At({-2, 0, 0}), kRed);
    EXPECT_GT(At({3, 0, 0}).g, 50);
}

TEST_F(Drawing3D, SpritesLinesTrailsAndParticlesShow) {
    Spawn("{position: [-3, 0, 0], SpriteRenderer: {sprite: a#Flag}}");
    Spawn("{LineRenderer: {points: [[-2, 3, 0], [2, 3, 0]], width: 0.4, materials: [a#Red]}}");
    Spawn("{position: [3, 0, 0], ParticleSystem: {burst: 1, speed: 0, size: 1, color: '#00FF00'}}");
    const auto comet = Spawn("{position: [-2, -3, 0], TrailRenderer: {seconds: 1, width: 0.5, color: '#0000FF'}}");
    // The trail needs a step at the start before the comet moves, so that it stretches from x = -2
    // to 2 across the point checked below.
    Step();
    comet->SetPosition({2, -3, 0});
    Step();
    Draw();
    // Pixel rows go from the bottom up: the first listed colour, green, is the lower half of the
    // two units, and blue the upper.
    EXPECT_EQ(At({-3, -0.8f, 0}), kGreen);
    EXPECT_EQ(At({-3, 0.8f, 0}), kBlue);
    EXPECT_EQ(At({0, 3, 0}), kRed);
    EXPECT_EQ(At({3, 0, 0}), kGreen);
    EXPECT_GT(At({0, -3, 0}).b, 240);

    // Row 1 is the upper pixel. The picture has already been drawn, so the edit must reach the
    // copy on the device as well.
    Load<Texture>("a#Flag")->EditRows(1, 1)[0] = kRed;
    // Just longer than the trail's one second, so that its last piece is gone.
    RunFor(1.1f);
    Draw();
    EXPECT_EQ(At({-3, 0.8f, 0}), kRed);
    EXPECT_EQ(At({-3, -0.8f, 0}), kGreen);
    EXPECT_EQ(At({0, -3, 0}), kBlack);
}

TEST_F(Drawing3D, APictureThatGaveItsPixelsToTheDeviceStillShowsButCannotBeRead) {
    Spawn("{SpriteRenderer: {sprite: a#Dot}}");
    const Ref<Texture> dot = Load<Texture>("a#Dot");
    // Read before the first Draw, after which the pixels are only on the device.
    EXPECT_EQ(dot->Pixel(0, 0), kGreen);
    Draw();
    EXPECT_FALSE(RedrawsDifferently());
    EXPECT_EQ(At({0, 0, 0}), kGreen);
    EXPECT_THROW(dot->Pixel(0, 0), ContentError);
    EXPECT_THROW(dot->EditPixels(), ContentError);
}

TEST_F(Drawing3D, EqualPicturesThatGaveTheirPixelsAwayShareOneCopyUntilOneIsRepainted) {
    const auto textureCount = [] {
        int count = 0;
        for (GLuint name = 1; name < 1000; ++name) count += glIsTexture(name) ? 1 : 0;
        return count;
    };
    Spawn("{position: [-2, 0, 0], SpriteRenderer: {sprite: a#Dot}}");
    Draw();
    // The count with the dot alone; the later counts are measured against it.
    const int alone = textureCount();
    Spawn("{position: [0, 0, 0], SpriteRenderer: {sprite: a#Twin}}");
    Draw();
    EXPECT_EQ(textureCount(), alone) << "the twin shares the copy of the dot";
    Spawn("{position: [2, 0, 0], SpriteRenderer: {sprite: a#Other}}");
    Draw();
    EXPECT_EQ(textureCount(), alone + 1);
    EXPECT_EQ(At({-2, 0, 0}), kGreen);
    EXPECT_EQ(At({0, 0, 0}), kGreen);
    EXPECT_EQ(At({2, 0, 0}), kRed);

    // The dot gets new contents while the twin still uses the shared copy, which must not be
    // painted over.
    Load<Texture>("a#Dot")->Reset(1, 1, kBlue);
    Draw();
    EXPECT_EQ(At({-2, 0, 0}), kBlue);
    EXPECT_EQ(At({0, 0, 0}), kGreen);
    // The twin now looks like the third picture. Whether the two share or not, neither may change
    // the blue dot.
    Load<Texture>("a#Twin")->Reset(1, 1, kRed);
    Draw();
    EXPECT_EQ(At({0, 0, 0}), kRed);
    EXPECT_EQ(At({2, 0, 0}), kRed);
    EXPECT_EQ(At({-2, 0, 0}), kBlue);
}

TEST_F(Drawing3D, PicturesThatGaveTheirPixelsAwayShareOnlyWithTwinsOfTheSameWrapAndMipmaps) {
    Spawn("{position: [-2, 0, 0], SpriteRenderer: {sprite: a#Dot}}");
    Draw();
    const int alone = DeviceTextureCount();
    Spawn("{position: [0, 0, 0], SpriteRenderer: {sprite: a#Tiled}}");
    Spawn("{position: [2, 0, 0], SpriteRenderer: {sprite: a#Mipmapped}}");
    Draw();
    // All three pictures have the same green pixel, so the two extra textures come only from the
    // different wrap and mipmaps.
    EXPECT_EQ(DeviceTextureCount(), alone + 2);
    for (const float x : {-2.0f, 0.0f, 2.0f}) EXPECT_EQ(At({x, 0, 0}), kGreen) << x;
    GLint wrap = 0;
    GLint minFilter = 0;
    for (GLuint name = 1; name < 1000; ++name) {
        if (!glIsTexture(name)) continue;
        // Parameters can be read only from a bound texture, and no name tells which picture it
        // belongs to, so all are searched. This changes the binding without the device's
        // knowledge; the test draws nothing afterwards.
        glBindTexture(GL_TEXTURE_2D, name);
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
        if (value == GL_REPEAT) wrap = value;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
        if (value == GL_LINEAR_MIPMAP_LINEAR) minFilter = value;
    }
    EXPECT_EQ(wrap, GL_REPEAT) << "the tiled picture kept its own wrap";
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR) << "the mipmapped picture kept its own levels";
}

TEST_F(Drawing3D, ASharedPictureReleasedLeavesItsTwinAndSharesAgainOnceLoadedAgain) {
    constexpr const char* kCopy = R"(
assets:
  Copy: {asset: Sprite, width: 1, height: 1, pixelsPerUnit: 1, keepsPixels: false, pixels: ["#00FF00"]}
)";
    AddContent({{"b.yaml", kCopy}});
    // The copy is drawn first, so that it is the one whose copy on the device the dot then shares.
    Ref<SceneObject> copy = Spawn("{position: [2, 0, 0], SpriteRenderer: {sprite: b#Copy}}");
    Draw();
    const int shared = DeviceTextureCount();
    Spawn("{position: [-2, 0, 0], SpriteRenderer: {sprite: a#Dot}}");
    Draw();
    EXPECT_EQ(DeviceTextureCount(), shared);

    // The object goes before its bundle, so that nothing in the scene shows the sprite when it is
    // unloaded.
    copy->Destroy();
    AssetStore::Get().BundleWith("b#Copy")->Unload();
    Draw();
    // The second picture covers the frame after the release, when the dot must still have a valid
    // texture.
    Draw();
    EXPECT_EQ(At({-2, 0, 0}), kGreen);
    EXPECT_EQ(At({2, 0, 0}), kBlack);
    EXPECT_EQ(DeviceTextureCount(), shared) << "the dot still holds the copy";

    AddContent({{"b.yaml", kCopy}});
    copy = Spawn("{position: [2, 0, 0], SpriteRenderer: {sprite: b#Copy}}");
    Draw();
    EXPECT_EQ(At({-2, 0, 0}), kGreen);
    EXPECT_EQ(At({2, 0, 0}), kGreen);
    EXPECT_EQ(DeviceTextureCount(), shared);

    // Repainted, the dot stops sharing; the copy loaded again keeps its look.
    Load<Texture>("a#Dot")->Reset(1, 1, kBlue);
    Draw();
    EXPECT_EQ(At({-2, 0, 0}), kBlue);
    EXPECT_EQ(At({2, 0, 0}), kGreen);
    Spawn("{position: [0, 0, 0], SpriteRenderer: {sprite: a#Twin}}");
    Draw();
    EXPECT_EQ(At({0, 0, 0}), kGreen);
    // The one extra texture is the dot's own blue; the green one is the copy's, now shared with
    // the twin.
    EXPECT_EQ(DeviceTextureCount(), shared + 1) << "a twin loaded later shares what the copy still holds";
}

TEST_F(Drawing3D, AMeshTheDeviceHoldsStillMeetsRaysAndOneThatMayBeMergedKeepsItsLook) {
    // 30 by 30 vertices, 900 in all and 1682 triangles, against 9 vertices and 8 triangles in the
    // small mesh below.
    const auto large = MakeOwned<Mesh>(Grid(30, kBlue));
    const auto board = Spawn("{position: [-2, 0, 0], MeshRenderer: {materials: [a#White]}}");
    board->GetComponent<MeshRenderer>()->SetMesh(large);
    // Too many copies of the small mesh to merge, so that the device takes it as it takes the large one.
    const Owned<Mesh> small = MakeOwned<Mesh>(Grid(3, kBlue));
    std::vector<Ref<SceneObject>> crowd;
    for (int i = 0; i < 70; ++i) {
        crowd.push_back(Spawn("{position: [2, 1, 0], MeshRenderer: {materials: [a#White]}}"));
        crowd.back()->GetComponent<MeshRenderer>()->SetMesh(small);
    }
    // Taken before the device gets the mesh, to show later that the bounds outlive the geometry.
    const Bounds bounds = board->GetComponent<MeshRenderer>()->WorldBounds();
    Draw();
    EXPECT_EQ(At({-2, 0, 0}), kBlue);
    EXPECT_EQ(At({2, 1, 0}), kBlue);
    ASSERT_THROW((void)large->Geometry(), std::logic_error) << "only the device has the large mesh's colours";

    // Keeps the first two of the 70, few enough to merge.
    for (const Ref<SceneObject>& object : std::span(crowd).subspan(2)) object->DestroyNow();
    // A different mesh from the two that are left, so one draw call for all three needs merging,
    // not just instancing. The large board is the second call.
    const Owned<Mesh> other = MakeOwned<Mesh>(Grid(2, kBlue));
    Spawn("{position: [2, -1, 0], MeshRenderer: {materials: [a#White]}}")->GetComponent<MeshRenderer>()->SetMesh(other);
    Draw();
    EXPECT_EQ(Global<Graphics>().LastStats().drawCalls, 2) << "the small meshes merged";
    EXPECT_EQ(At({2, 1, 0}), kBlue);
    EXPECT_EQ(At({2, -1, 0}), kBlue);

    // Added only now, when Geometry already throws: the collider must get the shape from what is
    // kept beside the device's copy.
    board->AddComponent<MeshCollider>();
    EXPECT_EQ(board->GetComponent<MeshRenderer>()->WorldBounds().Size(), bounds.Size());
    const Vector3 point{-2.3f, 0.2f, 0};
    const auto hit = Raycast(camera->ScreenPointToRay(camera->WorldToScreenPoint(point)), 100);
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(hit->point, point), 1e-3f);
}

TEST_F(Drawing3D, AnEntityThatReplacedItsObjectIsDrawnFromItsRecord) {
    Global<EntityRuntime>().CreateDefaultWorld("World");
    const auto object = Spawn(
        "{position: [1, 0, 0], ConvertToEntity: {mode: ReplaceObject}, children: [{from: a#red, position: [0, 2, "
        "0]}]}");
    Step(2);
    // A Ref tests false once its object is destroyed, so this shows that the entity has taken its
    // place.
    ASSERT_FALSE(object);
    // No object is left to move, so the record is written directly. The square belongs to a child
    // 2 units up and must go from (1, 2) to (-3, 2).
    DefaultWorld()->With<>().Each([](Translation& translation) { translation.Value.x = -3; });
    Step();
    Draw();
    EXPECT_EQ(At({-3, 2, 0}), kRed);
    EXPECT_EQ(At({1, 2, 0}), kBlack);
}

TEST_F(Drawing3D, AMipmappedPictureDrawnSmallShowsTheAverageOfItsPixels) {
    // A checker of red and blue, 16 pixels a side, drawn about three pixels wide.
    std::string pixels;
    // Colours alternate along rows and columns, so 128 of the 256 pixels are red. The average is
    // 127.5 of each, while a single sample of the full-size picture could give pure red or blue.
    for (int i = 0; i < 16 * 16; ++i) pixels += (i / 16 + i % 16) % 2 == 0 ? "\"#FF0000\", " : "\"#0000FF\", ";
    AddContent({{"b.yaml",
                 "assets:\n  Checker: {asset: Sprite, width: 16, height: 16, pixelsPerUnit: 16, hasMipmaps: "
                 "true, pixels: [" +
                     pixels + "]}\n"}});
    Spawn("{scale: [0.25, 0.25, 1], SpriteRenderer: {sprite: b#Checker}}");
    Draw();
    const Color32 seen = At({0, 0, 0});
    EXPECT_NEAR(seen.r, 128, 2);
    EXPECT_EQ(seen.g, 0);
    EXPECT_NEAR(seen.b, 128, 2);
}

TEST(Texture, ScalingAveragesWhatEachPixelCovers) {
    Texture texture(4, 2, kBlack);
    // Paints the left two pixels of row 1. Each pixel of the 2 by 1 result covers a block of 2 by
    // 2, so the left one averages two painted and two black pixels, half of (200, 100, 0), and the
    // right one stays black.
    std::ranges::fill(texture.EditRows(1, 1).first(2), Color32{200, 100, 0});
    texture.Scale(2, 1);
    EXPECT_THAT(std::vector(texture.Pixels().begin(), texture.Pixels().end()),
                testing::ElementsAre(Color32{100, 50, 0}, kBlack));
    // One row is left after scaling, so row 1, valid before, is now out of range.
    EXPECT_THROW(texture.EditRows(1, 1), std::out_of_range);
}

}  // namespace
}  // namespace Engine
