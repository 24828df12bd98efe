/*
 * Tells what a file is by its first bytes, words the faults that importers report, and reads the
 * numbers and checksums of media files. The wording of WhatItIs is more than a message: ImportFont
 * compares it with "it is a font", so changing that text changes which files pass as fonts. The
 * number readers give 0 past the end instead of failing, so a caller that must tell a cut file
 * from a real zero has to check the length itself.
 */
#include "pack/importers/MediaBytes.h"

#include <algorithm>
#include <array>

namespace Pack {
namespace {

/// `then`, where given, follows at byte 8.
struct Signature {
    std::string_view start;
    std::string_view kind;
    std::string_view then = {};
};

using namespace std::string_view_literals;

/// A zero after a font's tag or the version of a binary glTF tells them from a text that starts with the same word.
constexpr std::array kSignatures{
    Signature{"\x89PNG\r\n\x1a\n", "a PNG picture"},
    Signature{"\xff\xd8\xff", "a JPEG picture"},
    Signature{"GIF8", "a GIF picture"},
    Signature{"RIFF", "a WebP picture", "WEBP"},
    Signature{"RIFF", "a WAV sound", "WAVE"},
    Signature{"OggS\0"sv, "an Ogg sound"},
    Signature{"fLaC", "a FLAC sound"},
    Signature{"ID3\3", "an MP3 sound"},
    Signature{"ID3\4", "an MP3 sound"},
    Signature{"\xff\xfb", "an MP3 sound"},
    Signature{"glTF\2\0"sv, "a binary glTF model"},
    Signature{"\0\1\0\0"sv, "a font"},
    Signature{"OTTO\0"sv, "a font"},
    Signature{"true\0"sv, "a font"},
    Signature{"ttcf\0"sv, "a font"},
    Signature{"wOFF", "a font"},
    Signature{"wOF2", "a font"},
    Signature{"PK\3\4", "a ZIP archive"},
    Signature{"%PDF-", "a PDF document"},
};

// Bytes from 0x80 up pass, so UTF-8 text counts as text; other control characters and 0x7f do not.
bool IsText(std::string_view start) {
    return std::ranges::all_of(start, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 ? byte != 0x7f : byte == '\t' || byte == '\n' || byte == '\r' || byte == '\f';
    });
}

// Entry i is what byte i leaves after eight steps of division by the polynomial. Reflected, the
// bits leave at the low end, so entry 128 is the polynomial itself; otherwise they leave at the
// top, and entry 1 is.
template <std::uint32_t kPolynomial, bool kReflected>
constexpr std::array<std::uint32_t, 256> ChecksumTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = kReflected ? i : i << 24;
        for (int bit = 0; bit < 8; ++bit) {
            if constexpr (kReflected) {
                value = value & 1 ? (value >> 1) ^ kPolynomial : value >> 1;
            } else {
                value = value & 0x80000000 ? (value << 1) ^ kPolynomial : value << 1;
            }
        }
        table[i] = value;
    }
    return table;
}

// The cast keeps a char of 0x80 or more from being sign-extended and filling the upper bits. The
// index is not checked here, so callers do that first.
std::uint32_t Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

}  // namespace

std::string WhatItIs(std::string_view bytes) {
    for (const Signature& signature : kSignatures) {
        // An empty `then` matches anything. The min keeps substr from throwing on a file shorter
        // than 8 bytes.
        if (bytes.starts_with(signature.start) &&
            bytes.substr(std::min<std::size_t>(8, bytes.size())).starts_with(signature.then))
            return "it is " + std::string(signature.kind);
    }
    if (bytes.empty()) return "it is empty";
    const std::string_view start = bytes.substr(0, 512);
    if (!IsText(start)) return "it starts with bytes of no kind that the packer knows";
    return start.find("<svg") != std::string_view::npos ? "it is an SVG drawing" : "it starts with text";
}

std::string NotA(std::string_view kind, std::string_view bytes, std::string_view whatToDo) {
    return "this is not " + std::string(kind) + " (" + WhatItIs(bytes) + "); " + std::string(whatToDo);
}

std::string EndsAfter(std::uint64_t present, std::uint64_t whole, std::string_view ofWhat) {
    return "the file ends after " + Grouped(present) + " of its " + Grouped(whole) + " " + std::string(ofWhat) +
           "; export it again";
}

std::string Grouped(std::uint64_t count) {
    std::string digits = std::to_string(count);
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567. The index is signed because it may drop below zero for short numbers.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

std::uint32_t Little32(std::string_view bytes, std::size_t at) {
    // The size is tested first, as the unsigned subtraction would otherwise wrap round to a huge
    // number.
    if (bytes.size() < 4 || at > bytes.size() - 4) return 0;
    return Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 | Byte(bytes, at + 3) << 24;
}

std::uint32_t Big32(std::string_view bytes, std::size_t at) {
    if (bytes.size() < 4 || at > bytes.size() - 4) return 0;
    return Byte(bytes, at) << 24 | Byte(bytes, at + 1) << 16 | Byte(bytes, at + 2) << 8 | Byte(bytes, at + 3);
}

std::uint16_t Big16(std::string_view bytes, std::size_t at) {
    if (bytes.size() < 2 || at > bytes.size() - 2) return 0;
    return static_cast<std::uint16_t>(Byte(bytes, at) << 8 | Byte(bytes, at + 1));
}

std::uint32_t PngChecksum(std::string_view bytes) {
    static constexpr auto kTable = ChecksumTable<0xedb88320, true>();
    std::uint32_t crc = 0xffffffff;
    for (const char c : bytes) crc = kTable[(crc ^ static_cast<unsigned char>(c)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffff;
}

// Unlike the PNG checksum, this starts at zero and is not inverted at the end. An Ogg page's sum
// is defined with its own checksum field set to zero, so the caller must pass the bytes that way.
std::uint32_t OggChecksum(std::string_view bytes) {
    static constexpr auto kTable = ChecksumTable<0x04c11db7, false>();
    std::uint32_t crc = 0;
    for (const char c : bytes) crc = kTable[((crc >> 24) ^ static_cast<unsigned char>(c)) & 0xff] ^ (crc << 8);
    return crc;
}

}  // namespace Pack
