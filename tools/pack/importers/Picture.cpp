#include "pack/importers/Picture.h"

#include <stb_image.h>

#include <memory>

#include "pack/AssetKinds.h"

namespace Pack {
namespace {

using Engine::Data;

constexpr int kChannels = 4;
/// The least that OpenGL ES 3 guarantees is 2048, but every device that runs the game takes this.
constexpr int kLargestSide = 4096;

}  // namespace

void ImportPicture(Import& import) {
    Data sprite = DecodePicture(import.bytes, import.file);
    import.settings.RequireKeysAmong({"border", "pixelsPerUnit", "pivot", "wrap", "hasMipmaps", "keepsPixels"});
    for (const std::string& key : import.settings.Keys()) sprite.Set(key, import.settings[key]);
    import.AddAsset("", "Sprite", std::move(sprite));
}

Data DecodePicture(std::string_view bytes, const std::string& source) {
    int width = 0;
    int height = 0;
    stbi_set_flip_vertically_on_load(1);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels{
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, kChannels),
        stbi_image_free};
    if (!pixels) throw Engine::ContentError(source + ": this is no valid picture");
    if (width > kLargestSide || height > kLargestSide) {
        throw Engine::ContentError(source + ": a picture may be at most " + std::to_string(kLargestSide) +
                                   " pixels wide and high");
    }
    std::string rows(reinterpret_cast<const char*>(pixels.get()), static_cast<size_t>(width) * height * kChannels);
    return Data::Map({{"width", width},
                      {"height", height},
                      {"hasMipmaps", true},
                      {"keepsPixels", false},
                      {"pixels", Data(Data::Kind::Bytes, std::move(rows))}});
}

}  // namespace Pack
