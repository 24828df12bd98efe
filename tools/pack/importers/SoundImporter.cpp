#include "pack/importers/SoundImporter.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace Pack {
namespace {

/// Lets libsndfile read bytes that are already in memory.
struct MemoryFile {
    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

    static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
    static sf_count_t Tell(void* file) { return Of(file).position; }

    static sf_count_t Seek(sf_count_t offset, int from, void* file) {
        const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(file) : Length(file);
        return Of(file).position = std::clamp<sf_count_t>(base + offset, 0, Length(file));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* file) {
        const auto copied = static_cast<sf_count_t>(Of(file).bytes.copy(
            static_cast<char*>(target), static_cast<std::size_t>(count), static_cast<std::size_t>(Tell(file))));
        Of(file).position += copied;
        return copied;
    }

    std::string_view bytes;
    sf_count_t position = 0;
};

/// Through floats, because libsndfile's own conversion wraps round where a lossy file overshoots.
std::vector<std::int16_t> ReadSamples(SNDFILE* file) {
    std::vector<std::int16_t> samples;
    std::array<float, 4096> block{};
    for (sf_count_t count = 0; (count = sf_read_float(file, block.data(), block.size())) > 0;) {
        for (const float sample : std::span(block).first(static_cast<std::size_t>(count))) {
            samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample * 32768, -32768.0f, 32767.0f))));
        }
    }
    return samples;
}

}  // namespace

void ImportSound(Import& sound) {
    MemoryFile memory{sound.bytes};
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&access, SFM_READ, &format, &memory),
                                                             sf_close);
    if (!file) sound.Fail(std::string("not a sound file: ") + sf_strerror(nullptr));
    if (format.channels > 2) sound.Fail("a sound must be mono or stereo");
    const std::vector<std::int16_t> samples = ReadSamples(file.get());
    if (samples.empty()) sound.Fail("the sound has no samples");

    sound.AddAsset("", "AudioClip",
                   Engine::Data::Map({{"channels", format.channels},
                                      {"sampleRate", format.samplerate},
                                      {"samples", Engine::Data::Packed(samples)}}));
}

}  // namespace Pack
