/*
 * Decodes a sound file held in memory into the 16-bit samples of an AudioClip. ImportSound first
 * walks the chunks of a WAV or the pages of an Ogg file to find cuts, and in Ogg also damage, that
 * the decoder would pass over. It then opens the bytes through MemoryFile, whose functions
 * libsndfile calls back, and ReadSamples converts the sound block by block. The number of channels
 * must be checked before the samples are read.
 */
#include "pack/importers/SoundImporter.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>

#include "pack/importers/MediaBytes.h"

namespace Pack {
namespace {

/// Lets libsndfile read bytes that are already in memory.
struct MemoryFile {
    // The pointer is the last argument of sf_open_virtual, which libsndfile hands back to each of
    // these functions.
    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

    static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
    static sf_count_t Tell(void* file) { return Of(file).position; }

    static sf_count_t Seek(sf_count_t offset, int from, void* file) {
        const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(file) : Length(file);
        // Clamping keeps the position from 0 to the length, which Read relies on:
        // string_view::copy throws when it starts past the end. In 100 bytes, an offset of 50 from
        // the end gives 100, and Read then returns 0.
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
    // The count is of single samples, with left and right in turn for stereo. libsndfile wants it
    // to be a multiple of the channels, which 4096 is for one or two.
    for (sf_count_t count = 0; (count = sf_read_float(file, block.data(), block.size())) > 0;) {
        for (const float sample : std::span(block).first(static_cast<std::size_t>(count))) {
            // Full scale is 32768: 0.5 becomes 16384 and -1 becomes -32768, while 1 would be 32768
            // and is held at 32767. Clamping has to come before the cast, which would wrap.
            samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample * 32768, -32768.0f, 32767.0f))));
        }
    }
    return samples;
}

/// libsndfile plays what there is of a cut file without a word, so the length of its sound is checked first.
void CheckWav(const Import& sound) {
    const std::string_view bytes = sound.bytes;
    const auto endsEarly = [&] {
        sound.Fail("the file ends after " + Grouped(bytes.size()) + " bytes, before its sound begins; export it again");
    };
    if (bytes.size() < 12) endsEarly();
    // The chunks begin after the 12 bytes of RIFF, size and WAVE. Each has a name of 4 bytes and a
    // length of 4 before its content.
    for (std::size_t at = 12;;) {
        if (bytes.size() - at < 8) endsEarly();
        const std::uint32_t length = Little32(bytes, at + 4);
        const std::size_t rest = bytes.size() - at - 8;
        if (bytes.substr(at, 4) == "data") {
            // All ones is what a writer that streams leaves when it cannot go back to fill in the length.
            if (length > rest && length != 0xffffffff) sound.Fail(EndsAfter(rest, length, "bytes of sound"));
            return;
        }
        if (length > rest) endsEarly();
        // An odd length is followed by a byte of padding: a chunk of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + length + (length & 1);
    }
}

/// The decoder skips a damaged page and stops at a cut one without a word, so the pages are walked first.
void CheckOgg(const Import& sound) {
    const std::string_view bytes = sound.bytes;
    constexpr std::size_t kHeader = 27;
    const auto endsEarly = [&] {
        sound.Fail("the file ends after " + Grouped(bytes.size()) + " bytes, before its sound does; export it again");
    };
    // Streams whose first page has been seen but not their last. Several can be open at once, as
    // Ogg may interleave them.
    std::set<std::uint32_t> unfinishedStreams;
    for (std::size_t at = 0; at < bytes.size();) {
        // Players pass over what follows the last page, such as a tag.
        if (at > 0 && unfinishedStreams.empty() && !bytes.substr(at).starts_with("OggS")) return;
        if (bytes.size() - at < kHeader) endsEarly();
        // The last byte of the header counts the segments, whose sizes follow it, one byte each.
        // Sizes of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
        const std::size_t segments = static_cast<unsigned char>(bytes[at + kHeader - 1]);
        if (bytes.size() - at - kHeader < segments) endsEarly();
        std::size_t length = kHeader + segments;
        // A plain char may be signed, and 255 would then count as -1.
        for (const char lacing : bytes.substr(at + kHeader, segments)) length += static_cast<unsigned char>(lacing);
        if (bytes.size() - at < length) endsEarly();

        std::string page(bytes.substr(at, length));
        // The checksum was computed with its own four bytes as zero, so they are cleared in a copy
        // of the page.
        page.replace(22, 4, 4, '\0');
        if (!page.starts_with("OggS") || OggChecksum(page) != Little32(bytes, at + 22)) {
            sound.Fail("the file is damaged: the part at byte " + Grouped(at) +
                       " does not match its checksum; export it again");
        }
        const auto flags = static_cast<unsigned char>(bytes[at + 5]);
        const std::uint32_t stream = Little32(bytes, at + 14);
        // Flag 2 marks the first page of a stream and flag 4 its last. Inserting before erasing
        // lets a stream of a single page, with both flags, end as finished.
        if (flags & 2) unfinishedStreams.insert(stream);
        if (flags & 4) unfinishedStreams.erase(stream);
        at += length;
    }
    if (!unfinishedStreams.empty()) endsEarly();
}

}  // namespace

void ImportSound(Import& sound) {
    const bool isWav = sound.file.ends_with(".wav");
    const std::string_view bytes = sound.bytes;
    // A file too short to hold the WAVE mark still counts as WAV, so CheckWav reports it as cut
    // rather than as another kind.
    const bool isOfItsKind = isWav ? bytes.starts_with("RIFF") && (bytes.size() < 12 || bytes.substr(8, 4) == "WAVE")
                                   : bytes.starts_with("OggS");
    if (isOfItsKind) (isWav ? CheckWav : CheckOgg)(sound);

    // Declared before the file, so that it is still there when sf_close runs. Writing has no
    // function, since the file is opened for reading.
    MemoryFile memory{sound.bytes};
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&access, SFM_READ, &format, &memory),
                                                             sf_close);
    if (!file && isOfItsKind) {
        // With no file to ask, libsndfile gives the error of the last failed open.
        sound.Fail(std::string("the sound cannot be decoded (") + sf_strerror(nullptr) +
                   "); export it again as 16-bit WAV or Ogg Vorbis");
    }
    if (!file) {
        sound.Fail(isWav ? NotA("a WAV sound", bytes, "save it as WAV")
                         : NotA("an Ogg sound", bytes, "save it as Ogg Vorbis"));
    }
    if (format.channels > 2) sound.Fail("a sound must be mono or stereo; mix it down to one or two channels");
    const std::vector<std::int16_t> samples = ReadSamples(file.get());
    if (samples.empty()) sound.Fail("the sound has no samples; export it again");

    sound.AddAsset("", "AudioClip",
                   Engine::Data::Map({{"channels", format.channels},
                                      {"sampleRate", format.samplerate},
                                      {"samples", Engine::Data::Packed(samples)}}));
}

}  // namespace Pack
