/*
 * Packs a small glTF model, its buffer, a PNG picture and its import settings from memory, then
 * checks the resulting assets and the errors for faulty input. The fixture holds good sources by
 * path. One test loads them as they are; the other changes a copy by one text replacement at a
 * time and expects AddContent to throw, so each message can be put down to a single fault.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// One triangle that faces +Z, on a node that is moved along +X and turned about +Y.
constexpr const char* kModel = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Arm", "translation": [2, 0, 1], "rotation": [0, 0.70710678, 0, 0.70710678], "children": [1]},
            {"name": "Hand", "mesh": 0, "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,3,0,1], "extras": {"hidden": true}}],
  "meshes": [{"name": "Palm", "primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 0}, "material": 0}, {"attributes": {"POSITION": 0}}]}],
  "materials": [{"name": "Skin", "extras": {"shader": "water", "_SkyBlend": 0.25},
                 "pbrMetallicRoughness": {"baseColorFactor": [0.2140, 0, 1, 1], "baseColorTexture": {"index": 0}}}],
  "textures": [{"source": 0}], "images": [{"uri": "skin.png"}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"uri": "arm.bin", "byteLength": 36}]})";

class Importing : public Testing::EngineTest {
protected:
    // The picture passes through a file because SavePng writes to a path. Its first pixel has four
    // different channel values, so a swapped channel would show.
    Importing() {
        Texture picture(4, 2);
        picture.EditPixels().front() = {1, 2, 3, 4};
        SavePng(picture, folder.Path("skin.png"));
        sources["art/skin.png"] = ReadFile(folder.Path("skin.png")).value();
    }

    // Members are initialised before the constructor's body runs, so the body can add the picture
    // to this map. The nine floats are the corners (0, 0, 0), (1, 0, 0) and (0, 1, 0), 36 bytes as
    // the model states.
    std::map<std::string, std::string> sources{
        {"art/arm.gltf", kModel},
        {"art/arm.bin", Data::Packed(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0}).AsBytes()},
        {"art/skin.png.import", "border: [1, 0, 2, 0]"}};
};

TEST_F(Importing, AModelIsMirroredInXAndKeepsItsFrontsAndColours) {
    AddContent(sources);
    const auto hand = Load("art/arm")->Find("Arm/Hand");
    const auto renderer = hand->GetComponent<MeshRenderer>();
    // The node's `hidden` extra turns the renderer off but does not remove it.
    EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_EQ(renderer->Mesh(), Load<Mesh>("art/arm#mesh/Palm"));

    const MeshGeometry& mesh = renderer->Mesh()->Geometry();
    // The mesh's two primitives become two sections of one triangle each.
    EXPECT_THAT(mesh.sectionEnds, testing::ElementsAre(3, 6));
    EXPECT_EQ(mesh.normals.front(), kForward);
    // The model uses its positions as colours too. Red at index 2 therefore belongs to the file's
    // second corner, (1, 0, 0): the last two corners are swapped, which keeps the front in front
    // after mirroring.
    EXPECT_EQ(mesh.colors[2], (Color32{255, 0, 0}));
    // The second primitive has no colours and gets the default one.
    EXPECT_EQ(mesh.colors[5], Color32{});
    // In the file that corner is at (2, 3, -1).
    EXPECT_LT(glm::distance(hand->TransformPoint(mesh.positions[2]), Vector3(-2, 3, -1)), 1e-4f);
    // The arm's quarter turn about +Y takes +Z to +X, and mirroring makes that -X. The same turn
    // takes the corner checked above from (2, 3, 0) to (0, 3, -2), and the arm's translation then
    // gives (2, 3, -1).
    EXPECT_LT(glm::distance(hand->Forward(), Vector3(-1, 0, 0)), 1e-4f);

    ASSERT_EQ(renderer->SharedMaterials().size(), 2);
    const auto material = renderer->SharedMaterial();
    EXPECT_EQ(material->Shader(), Shader::Water);
    // glTF stores colour factors as linear light; 0.2140 is 0.5 in sRGB.
    EXPECT_NEAR(material->BaseColor().r, 0.5f, 1e-3f);
    EXPECT_EQ(material->GetFloat(ShaderProperty::kSkyBlend), 0.25f);
    EXPECT_EQ(material->GetTexture(ShaderProperty::kBaseMap)->Width(), 4);
    // A primitive that names no material gets a Lit one.
    EXPECT_EQ(renderer->SharedMaterials()[1]->Shader(), Shader::Lit);

    const auto sprite = Load<Sprite>("art/skin");
    EXPECT_EQ(sprite->Pixel(0, 0), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(sprite->Border(), Vector4(1, 0, 2, 0));
}

TEST_F(Importing, AFaultyFileStopsThePackerWithItsNameAndTheFault) {
    struct Fault {
        const char *file, *from, *to, *message;
    };
    // The numbers are chosen to break one rule each. Four vertices need 48 bytes where the view
    // has 36, an offset of 8 makes the view end at byte 44 of 36, and borders of 3 and 2 do not
    // fit into a width of 4.
    for (const Fault& fault : std::initializer_list<Fault>{
             {"art/arm.gltf", R"("scenes")", R"("skins": [{"joints": [0]}], "scenes")", "skinned"},
             {"art/arm.gltf", R"("scenes")", "scenes", "art/arm.gltf:1: the JSON is broken at column 31"},
             {"art/arm.gltf", R"("count": 3)", R"("count": 4)", "beyond its buffer view"},
             {"art/arm.gltf", R"("count": 3)", R"("count": 2)", "whole triangles"},
             {"art/arm.gltf", R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 8,)", "beyond its buffer"},
             {"art/arm.gltf", R"("bufferView": 0)", R"("bufferView": 9)", "no buffer view 9"},
             {"art/arm.gltf", R"("COLOR_0": 0)", R"("COLOR_0": 70000)", "no accessor 70000"},
             {"art/arm.gltf", R"("material": 0)", R"("material": 0, "mode": 1)", "triangles"},
             {"art/arm.gltf", R"("children": [1])", R"("children": [0])", "more than one parent"},
             {"art/arm.gltf", R"("mesh": 0)", R"("mesh": 5)", "no mesh 5"},
             {"art/arm.gltf", "arm.bin", "../../etc/passwd", "is missing"},
             {"art/arm.gltf", "water", "wafer", "Water"},
             {"art/skin.png", "PNG", "JPG", "art/skin.png: this is not a PNG picture"},
             {"art/skin.png.import", "[1,", "[3,", "border is larger"},
             {"art/skin.png.import", "border", "boarder", "border"},
         }) {
        // Each fault starts from a fresh copy, so faults do not add up.
        auto faulty = sources;
        faulty[fault.file] = ReplaceAll(faulty[fault.file], fault.from, fault.to);
        EXPECT_THAT([&] { AddContent(faulty); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("art/"), HasSubstr(fault.message))))
            << fault.to;
    }
}

}  // namespace
}  // namespace Engine
