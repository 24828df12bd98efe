/*
 * Turns the bytes of a picture file into the fields of a Sprite. ImportPicture insists on the PNG
 * signature, has DecodePicture check and decode the bytes, then checks the settings and lays them
 * over the decoded fields. DecodePicture can also be called by itself, and then accepts other
 * kinds that stb_image can read. Both report faults as messages that tell the user what to do.
 */
#include "pack/importers/Picture.h"

#include <stb_image.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>

#include "engine/core/ContentFaults.h"
#include "engine/core/Strings.h"
#include "pack/AssetKinds.h"
#include "pack/importers/MediaBytes.h"

namespace Pack {
namespace {

using Engine::Data;

// The decoder is asked for four bytes per pixel whatever the file holds, so the size of the pixels
// follows from width and height alone.
constexpr int kChannels = 4;
/// The least that OpenGL ES 3 guarantees is 2048, but every device that runs the game takes this.
constexpr int kLargestSide = 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

/// The decoder reads a cut or damaged PNG without a word, so its chunks are walked first.
void CheckPngChunks(std::string_view bytes, const std::string& source) {
    const auto fail = [&](const std::string& message) { throw Engine::ContentError(source + ": " + message); };
    // A chunk is a length, a type, the data and a checksum, which is 12 bytes besides the data.
    // With 13 bytes of data, the chunk at byte 8 has its checksum at byte 29, and the next chunk
    // starts at byte 33.
    for (std::size_t at = kPngSignature.size();;) {
        const std::uint32_t length = Big32(bytes, at);
        // The first test must come before the second, whose subtraction would wrap round with
        // fewer than 12 bytes left. Passing both keeps `at` within the file for the next round.
        if (bytes.size() - at < 12 || length > bytes.size() - at - 12) {
            fail("the file ends after " + Grouped(bytes.size()) + " bytes, before its picture does; export it again");
        }
        const std::string_view type = bytes.substr(at + 4, 4);
        // The checksum covers the type and the data but not the length, so it starts 4 bytes into
        // the chunk.
        if (PngChecksum(bytes.substr(at + 4, 4 + length)) != Big32(bytes, at + 8 + length)) {
            fail("the file is damaged: the part at byte " + Grouped(at) +
                 " does not match its checksum; export it again");
        }
        // What follows the end chunk is not looked at. A file without one runs into the failure
        // above.
        if (type == "IEND") return;
        at += 12 + length;
    }
}

/// A number, or `count` of them, each at least `least`.
bool AreNumbers(const Data& value, std::size_t count, double least) {
    const auto isNumber = [least](const Data& item) {
        const std::optional<double> number = item.IsScalar() ? Engine::ParseDouble(item.Scalar()) : std::nullopt;
        // Text that is no number fails here, and so does NaN, which compares false with any least
        // value.
        return number && *number >= least;
    };
    // One number stands for all `count` of them, so a border of 8 passes like [8, 8, 8, 8].
    if (value.IsScalar()) return isNumber(value);
    return value.IsList() && value.Items().size() == count && std::ranges::all_of(value.Items(), isNumber);
}

// Line breaks are written as \n, which keeps the message on one line.
std::string Found(const Data& value) {
    return value.IsScalar() ? "'" + Engine::ReplaceAll(value.Scalar(), "\n", "\\n") + "'"
           : value.IsList() ? "a list"
                            : "a map";
}

/// Each setting is checked for itself, so that a file with several faults has them all said, each with what to
/// write.
void CheckSettings(const Data& settings) {
    settings.RequireKeysAmong({"border", "pixelsPerUnit", "pivot", "wrap", "hasMipmaps", "keepsPixels"});
    const auto isFlag = [](const Data& value) {
        return value.IsScalar() && (value.Scalar() == "true" || value.Scalar() == "false");
    };
    // AreNumbers would also take a list of one, so pixelsPerUnit must be a scalar as well. Its
    // least value of 1e-6 shuts out 0, which no scale can be divided by.
    const std::tuple<const char*, std::function<bool(const Data&)>, const char*> rules[] = {
        {"border", [](const Data& value) { return AreNumbers(value, 4, 0); },
         "the pixels of each edge that do not stretch: a number of 0 or more, or four, [left, bottom, right, top], "
         "such as 8 or [8, 8, 8, 8]"},
        {"pixelsPerUnit", [](const Data& value) { return value.IsScalar() && AreNumbers(value, 1, 1e-6); },
         "the pixels in one unit of the world: a number above 0, such as 100"},
        {"pivot", [](const Data& value) { return AreNumbers(value, 2, std::numeric_limits<double>::lowest()); },
         "the point of the picture at its position, from [0, 0] at its bottom left to [1, 1] at its top right, such "
         "as [0.5, 0.5]"},
        {"wrap",
         [](const Data& value) {
             return value.IsScalar() && (value.Scalar() == "Clamp" || value.Scalar() == "Repeat");
         },
         "Clamp, or Repeat for a picture that tiles"},
        {"hasMipmaps", isFlag, "true or false"},
        {"keepsPixels", isFlag, "true or false"}};
    Engine::ContentFaults faults;
    for (const auto& [key, holds, wanted] : rules) {
        const Data* value = settings.Find(key);
        // A setting that is not written is no fault; the default from DecodePicture stays.
        if (!value || holds(*value)) continue;
        faults.Collect([&] { value->Fail(fmt::format("{} is {}, where it must be {}", key, Found(*value), wanted)); });
    }
    faults.ThrowIfAny();
}

}  // namespace

void ImportPicture(Import& import) {
    // The decoder would read other kinds too, but a file whose extension says PNG was saved under the wrong name.
    if (!import.bytes.starts_with(kPngSignature)) import.Fail(NotA("a PNG picture", import.bytes, "save it as PNG"));
    Data sprite = DecodePicture(import.bytes, import.file);
    if (!import.settings.IsNull()) CheckSettings(import.settings);
    // Settings go in after decoding, so hasMipmaps: false replaces the true that DecodePicture
    // sets.
    for (const std::string& key : import.settings.Keys()) sprite.Set(key, import.settings[key]);
    import.AddAsset("", "Sprite", std::move(sprite));
}

Data DecodePicture(std::string_view bytes, const std::string& source) {
    int width = 0;
    int height = 0;
    // Rows are stored from the bottom up, in line with a pivot that counts from the bottom left.
    // The flag is global to stb_image, so it is set before each decoding.
    stbi_set_flip_vertically_on_load(1);
    const bool isPng = bytes.starts_with(kPngSignature);
    if (isPng) CheckPngChunks(bytes, source);
    // The pointer frees the pixels on each way out, including the throws below.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels{
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, kChannels),
        stbi_image_free};
    if (!pixels && isPng) {
        throw Engine::ContentError(source + ": the picture cannot be decoded (" + stbi_failure_reason() +
                                   "); export it again");
    }
    if (!pixels) throw Engine::ContentError(source + ": " + NotA("a PNG picture", bytes, "save it as PNG"));
    if (width > kLargestSide || height > kLargestSide) {
        throw Engine::ContentError(source + ": a picture may be at most " + std::to_string(kLargestSide) +
                                   " pixels wide and high; scale it down");
    }
    // Widening the width first makes the product a size_t. The largest picture takes 4096 * 4096 *
    // 4 = 67,108,864 bytes.
    std::string rows(reinterpret_cast<const char*>(pixels.get()), static_cast<size_t>(width) * height * kChannels);
    return Data::Map({{"width", width},
                      {"height", height},
                      {"hasMipmaps", true},
                      {"keepsPixels", false},
                      {"pixels", Data(Data::Kind::Bytes, std::move(rows))}});
}

}  // namespace Pack
