/*
 * Builds small media files, packs them as content, and checks that they load whole and that a
 * damaged copy is refused with the expected message. The `Media` fixture maps paths to bytes; the
 * WAV and GLB bytes are put together by hand, so their offsets are known. One test packs that map
 * as it is. The other copies it for a case, damages one entry and expects AddContent to throw a
 * ContentError. The lengths and offsets in its tables follow from the layout the builders produce,
 * so changing a builder can move them.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Typeface.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ThrowsMessage;

// Copies the bytes in the host's own order, so the little-endian fields of WAV and GLB come out
// right on a little-endian machine. The width is that of T: a plain int gives four bytes, and a
// two-byte field has to name its type.
template <class T>
std::string BytesOf(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::vector<float> Tone(int frames, int rate) {
    std::vector<float> samples(frames);
    for (int frame = 0; frame < frames; ++frame) samples[frame] = 0.3f * std::sin(2 * kPi * 440 * frame / rate);
    return samples;
}

/// Half a second at 8 kHz, 16-bit mono: 8,000 bytes of sound after a header of 44.
std::string Wav() {
    std::string samples;
    // The tone peaks at 0.3, so the largest sample is about 9,830 and fits in 16 bits.
    for (const float sample : Tone(4000, 8000)) samples += BytesOf(static_cast<std::int16_t>(sample * 32767));
    const auto size = static_cast<std::int32_t>(samples.size());
    // The size after RIFF leaves out the eight bytes before its end: 36 + 8,000 = 8,036 in a file
    // of 8,044. The rate of 16,000 bytes a second is 8,000 samples of two bytes.
    return "RIFF" + BytesOf(36 + size) + "WAVEfmt " + BytesOf(16) + BytesOf<std::int16_t>(1) +
           BytesOf<std::int16_t>(1) + BytesOf(8000) + BytesOf(16000) + BytesOf<std::int16_t>(2) +
           BytesOf<std::int16_t>(16) + "data" + BytesOf(size) + samples;
}

std::string Ogg(const std::string& path) {
    SF_INFO format{.samplerate = 22050, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    const std::vector<float> samples = Tone(22050, 22050);
    // The count is in frames; with one channel a frame is one float, so it equals the size of the
    // vector.
    sf_writef_float(file, samples.data(), std::ssize(samples));
    // Closing writes out what the encoder still holds. Reading the file back before this would
    // give a truncated stream.
    sf_close(file);
    return ReadFile(path).value();
}

/// One triangle; `buffer` is "" for the one inside a binary file.
std::string Model(const std::string& buffer) {
    return R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Rock", "mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{)" +
           buffer + R"("byteLength": 36}]})";
}

std::string Triangle() {
    // Three corners of three floats make the 36 bytes that the model declares as its byteLength.
    return Data::Packed(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0}).AsBytes();
}

std::string Glb() {
    std::string json = Model("");
    // GLB chunks are aligned to four bytes and a JSON chunk is padded with spaces. Here 334
    // characters become 336.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The sum is the file header, a chunk header, the JSON, a second chunk header and the
    // triangle: 12 + 8 + 336 + 8 + 36 = 400, the length that the `cut(100)` case expects to read.
    // The chunk name "BIN" needs its explicit length of 4, or the string would stop before its
    // zero byte.
    const auto total = static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + 36);
    return "glTF" + BytesOf<std::uint32_t>(2) + BytesOf(total) + BytesOf(static_cast<std::uint32_t>(json.size())) +
           "JSON" + json + BytesOf<std::uint32_t>(36) + std::string("BIN\0", 4) + Triangle();
}

struct Media : Testing::EngineTest {
    // `sources` already holds its initial entries when this body runs, so these two join them.
    // Both are made by writing a real file to the test folder and reading it back.
    Media() {
        SavePng(Texture(4, 2, {1, 2, 3, 4}), folder.Path("icon.png"));
        sources["art/icon.png"] = ReadFile(folder.Path("icon.png")).value();
        sources["sounds/wind.ogg"] = Ogg(folder.Path("wind.ogg"));
    }

    std::map<std::string, std::string> sources{
        {"sounds/bell.wav", Wav()},
        {"art/rock.glb", Glb()},
        {"art/arm.gltf", Model(R"("uri": "arm.bin", )")},
        {"art/arm.bin", Triangle()},
        {"ui/round.ttf", ReadFile(PELORA_TEST_FONT).value()},
    };
};

TEST_F(Media, EachKindPacksWhole) {
    AddContent(sources);
    // The counts are those of the tones put in. Vorbis changes the sample values, so the length is
    // what can be compared exactly.
    EXPECT_EQ(Load<AudioClip>("sounds/bell")->Samples().size(), 4000);
    EXPECT_EQ(Load<AudioClip>("sounds/wind")->Samples().size(), 22050);
    EXPECT_EQ(Load<Sprite>("art/icon")->Pixel(0, 0), (Color32{1, 2, 3, 4}));
    EXPECT_TRUE(Load("art/rock")->Find("Rock"));
    // Both models come from the same JSON, so both hold a "Rock"; this one has to fetch its
    // triangle from arm.bin beside it.
    EXPECT_TRUE(Load("art/arm")->Find("Rock"));
    EXPECT_GT(Load<Font>("ui/round")->GetTypeface()->Ascent(), 0);
}

TEST_F(Media, ADamagedFileIsRefusedWithWhatIsWrong) {
    // The length must be below the file's own, since resize would otherwise pad with zeros instead
    // of cutting.
    const auto cut = [](std::size_t length) { return [=](std::string& bytes) { bytes.resize(length); }; };
    const auto text = [](std::string replacement) { return [=](std::string& bytes) { bytes = replacement; }; };
    // XOR with a value that is not zero changes the byte whatever it was, and the length stays the
    // same.
    const auto flip = [](std::size_t at) { return [=](std::string& bytes) { bytes[at] ^= 0x55; }; };
    struct Fault {
        /// With the line where the fault names one.
        const char* file;
        std::function<void(std::string&)> damage;
        const char* message;
    };
    const std::string svg = "<?xml version=\"1.0\"?>\n<svg width=\"64\" height=\"64\"></svg>\n";
    // The numbers follow from the layouts. Cutting the WAV at 1,248 leaves 1,248 - 44 = 1,204
    // bytes of sound. Byte 40 of the Ogg lies in its first page, whose checksum covers it. Byte 20
    // of the PNG is in the header chunk, which starts at 8 after the signature. Byte 12 of the GLB
    // begins the length of its JSON chunk, so the parts no longer add up to 400.
    for (const auto& [file, damage, message] : std::initializer_list<Fault>{
             {"sounds/bell.wav", cut(1248), "the file ends after 1,204 of its 8,000 bytes of sound; export it again"},
             {"sounds/bell.wav", cut(30), "the file ends after 30 bytes, before its sound begins; export it again"},
             {"sounds/bell.wav", text("Ding dong\n"), "this is not a WAV sound (it starts with text); save it as WAV"},
             {"sounds/wind.ogg", cut(3000), "the file ends after 3,000 bytes, before its sound does; export it again"},
             {"sounds/wind.ogg", flip(40),
              "the file is damaged: the part at byte 0 does not match its checksum; export it again"},
             {"sounds/wind.ogg", text(Wav().substr(0, 8)),
              "this is not an Ogg sound (it starts with bytes of no kind that the packer knows); save it as Ogg "
              "Vorbis"},
             {"art/icon.png", text("icon\n"), "this is not a PNG picture (it starts with text); save it as PNG"},
             {"art/icon.png", text(svg), "this is not a PNG picture (it is an SVG drawing); save it as PNG"},
             {"art/icon.png", text(Wav()), "this is not a PNG picture (it is a WAV sound); save it as PNG"},
             {"art/icon.png", cut(50), "the file ends after 50 bytes, before its picture does; export it again"},
             {"art/icon.png", flip(20),
              "the file is damaged: the part at byte 8 does not match its checksum; export it again"},
             {"art/rock.glb", cut(100), "the file ends after 100 of its 400 bytes; export it again"},
             {"art/rock.glb", flip(12), "the file is damaged: its parts do not add up to its length; export it again"},
             {"art/rock.glb", text("rock\n"),
              "this is not a glTF model (it starts with text); export it as glTF or GLB"},
             {"art/arm.gltf:2", cut(150), "the file ends in the middle of its JSON; export it again"},
             {"art/arm.gltf:1", [](std::string& bytes) { bytes.resize(bytes.find('\n')); },
              "the file ends in the middle of its JSON; export it again"},
             {"art/arm.gltf:3", [](std::string& bytes) { bytes.replace(bytes.find("\"accessors\""), 1, "'"); },
              "the JSON is broken at column 3 (invalid literal); export it again"},
             {"art/arm.bin", cut(20), "the file ends after 20 of its 36 bytes; export it again"},
             {"ui/round.ttf", text("{}"),
              "this is not a TrueType or OpenType font (it starts with text); save it as TTF or OTF"},
         }) {
        auto faulty = sources;
        // Takes the path in front of the colon: "art/arm.gltf:2" damages "art/arm.gltf". Without a
        // colon, find gives npos and the whole name is used.
        damage(faulty[std::string(file).substr(0, std::string(file).find(':'))]);
        EXPECT_THAT([&] { AddContent(faulty); },
                    ThrowsMessage<ContentError>(testing::StrEq(std::string(file) + ": " + message)));
    }
    // Where these end depends on the encoder and the font that the build found.
    for (const auto& [file, damage, pattern] : std::initializer_list<Fault>{
             {"sounds/wind.ogg", [](std::string& bytes) { bytes.resize(bytes.rfind("OggS")); },
              "the file ends after [0-9],[0-9]{3} bytes, before its sound does; export it again"},
             {"ui/round.ttf", cut(5000), "the file ends after 5,000 of its [0-9]+,[0-9]{3} bytes; export it again"},
         }) {
        auto faulty = sources;
        damage(faulty[file]);
        EXPECT_THAT([&] { AddContent(faulty); },
                    ThrowsMessage<ContentError>(testing::MatchesRegex(std::string(file) + ": " + pattern)));
    }
}

}  // namespace
