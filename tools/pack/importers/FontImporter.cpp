#include "pack/importers/FontImporter.h"

#include <algorithm>
#include <span>

#include "engine/text/Typeface.h"
#include "pack/AssetKinds.h"
#include "pack/importers/MediaBytes.h"

namespace Pack {
namespace {

/// Where the tables of the font at `at` end, by its table directory.
std::uint64_t EndOfTables(std::string_view bytes, std::size_t at) {
    const std::uint64_t directoryEnd = at + 12 + 16 * std::uint64_t{Big16(bytes, at + 4)};
    if (directoryEnd > bytes.size()) return directoryEnd;
    std::uint64_t end = directoryEnd;
    for (std::size_t entry = at + 12; entry < directoryEnd; entry += 16)
        end = std::max(end, std::uint64_t{Big32(bytes, entry + 8)} + Big32(bytes, entry + 12));
    return end;
}

/// How long the file says it is. FreeType opens a cut font and only fails at the glyphs that are gone.
std::uint64_t DeclaredLength(std::string_view bytes) {
    if (bytes.starts_with("wOFF") || bytes.starts_with("wOF2")) return Big32(bytes, 8);
    if (!bytes.starts_with("ttcf")) return EndOfTables(bytes, 0);
    const std::uint32_t fonts = Big32(bytes, 8);
    std::uint64_t end = 12 + 4 * std::uint64_t{fonts};
    if (end > bytes.size()) return end;
    for (std::uint32_t font = 0; font < fonts; ++font)
        end = std::max(end, EndOfTables(bytes, Big32(bytes, 12 + 4 * font)));
    return end;
}

}  // namespace

void ImportFont(Import& font) {
    if (WhatItIs(font.bytes) != "it is a font") {
        font.Fail(NotA("a TrueType or OpenType font", font.bytes, "save it as TTF or OTF"));
    }
    if (const std::uint64_t length = DeclaredLength(font.bytes); length > font.bytes.size())
        font.Fail(EndsAfter(font.bytes.size(), length));
    try {
        const Engine::Typeface typeface(std::as_bytes(std::span(font.bytes)));
    } catch (const std::runtime_error&) {
        font.Fail("the font cannot be opened; export it again as TTF or OTF");
    }
    font.AddAsset("", "Font", Engine::Data::Map({{"file", Engine::Data(Engine::Data::Kind::Bytes, font.bytes)}}));
}

}  // namespace Pack
