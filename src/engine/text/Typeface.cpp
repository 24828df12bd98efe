/*
 * Opens a font held in memory with two libraries: FreeType supplies metrics and outlines, HarfBuzz
 * turns text into positioned glyphs. Both read one copy of the file, kept beside their handles.
 * Shape returns glyph ids with lengths in ems, so one result serves any pixel size, and Rasterize
 * turns such an id into coverage at a given size. The constructor sets up the handles that both
 * share, and throws if the font cannot be opened.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Engine {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;
using GlyphHandle = Handle<FT_GlyphRec, FT_Done_Glyph>;

constexpr float kSubpixelSteps = 64;
constexpr FT_Fixed kFixedOne = 0x10000;

uint32_t NextTypefaceId() {
    // The first id is 1, which leaves the member's default of 0 unused; the atomic keeps ids
    // distinct when fonts open on several threads.
    static std::atomic<uint32_t> last{0};
    return ++last;
}

/// Runs a FreeType step that replaces a glyph; on failure the glyph stays as it is.
bool Replace(GlyphHandle& glyph, auto step) {
    FT_Glyph result = glyph.get();
    if (step(&result) != 0) {
        return false;
    }
    // A step may succeed without making a new glyph, and resetting to the same pointer would free
    // the glyph still in use.
    if (result != glyph.get()) {
        glyph.reset(result);
    }
    return true;
}

}  // namespace

// Members are destroyed in reverse order, which matters here: shaper, stroker and face go before
// the library, and the file bytes, which face and shaper read without copying, go last.
struct Typeface::Handles {
    std::vector<std::byte> file;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> face;
    Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Handle<hb_font_t, hb_font_destroy> shaper;
};

Typeface::Typeface(std::span<const std::byte> file) : _handles(std::make_unique<Handles>()), _id(NextTypefaceId()) {
    _handles->file.assign(file.begin(), file.end());
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_handles->file.data());

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Face face = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_Stroker_New(library, &stroker) == 0 &&
                        FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file.size()), 0, &face) == 0;
    // Ownership is taken before the check, so that the throw below frees whatever did open.
    _handles->library.reset(library);
    _handles->stroker.reset(stroker);
    _handles->face.reset(face);
    if (!opened || !FT_IS_SCALABLE(face)) {
        throw std::runtime_error("the file is not a TrueType or OpenType font");
    }

    const Handle<hb_blob_t, hb_blob_destroy> blob{hb_blob_create(reinterpret_cast<const char*>(bytes),
                                                                 static_cast<unsigned>(file.size()),
                                                                 HB_MEMORY_MODE_READONLY, nullptr, nullptr)};
    const Handle<hb_face_t, hb_face_destroy> shaperFace{hb_face_create(blob.get(), 0)};
    // The font holds its own references to face and blob, so the local handles may go. Its scale
    // starts as the units per em, which is why Shape divides by them.
    _handles->shaper.reset(hb_font_create(shaperFace.get()));

    const float em = face->units_per_EM;
    _ascent = static_cast<float>(face->ascender) / em;
    // FreeType's descender is negative below the baseline: -200 of 1000 units becomes 0.2.
    _descent = -static_cast<float>(face->descender) / em;
    const bool hasCapital = FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0 && face->glyph->metrics.height > 0;
    _capitalHeight = hasCapital ? static_cast<float>(face->glyph->metrics.horiBearingY) / em : _ascent;
}

Typeface::~Typeface() = default;

std::vector<ShapedGlyph> Typeface::Shape(std::string_view text, size_t begin, size_t end) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    // The whole text is passed along with the range, so that HarfBuzz sees the neighbouring
    // characters and reports clusters as offsets in the full text: a run that begins at byte 6
    // starts with offset 6, not 0.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures a caret fits between any two letters, and typed-out text does not jump.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = _handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.id = infos[i].codepoint,
                          .textOffset = infos[i].cluster,
                          .advance = static_cast<float>(positions[i].x_advance) / em,
                          .offsetX = static_cast<float>(positions[i].x_offset) / em,
                          .offsetY = static_cast<float>(positions[i].y_offset) / em});
    }
    return glyphs;
}

bool Typeface::Draws(char32_t character) const {
    return FT_Get_Char_Index(_handles->face.get(), character) != 0;
}

// Sets the size on the shared face although it is const, so calls on one typeface must not
// overlap. A failure to load or render gives an empty bitmap.
GlyphBitmap Typeface::Rasterize(uint32_t glyph, int pixelSize, float grow) const {
    FT_Face face = _handles->face.get();
    FT_Glyph loaded = nullptr;
    // Light hinting only moves points vertically, so the shaped advances stay true.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face->glyph, &loaded) != 0) {
        return {};
    }
    GlyphHandle shape{loaded};
    if (grow > 0) {
        FT_Stroker stroker = _handles->stroker.get();
        // The radius is in 64ths of a pixel: a grow of 1.5 becomes 96. If stroking fails, the
        // plain glyph is drawn.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(grow * kSubpixelSteps), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        Replace(shape, [stroker](FT_Glyph* result) { return FT_Glyph_StrokeBorder(result, stroker, 0, 0); });
    }
    // Widening comes after stroking; the other way round, the border would be only half as thick
    // sideways.
    FT_Matrix widen{kOversampling * kFixedOne, 0, 0, kFixedOne};
    FT_Glyph_Transform(shape.get(), &widen, nullptr);
    if (!Replace(shape,
                 [](FT_Glyph* result) { return FT_Glyph_To_Bitmap(result, FT_RENDER_MODE_NORMAL, nullptr, 0); })) {
        return {};
    }

    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape.get());
    GlyphBitmap bitmap{.columns = static_cast<int>(rendered.bitmap.width),
                       .rows = static_cast<int>(rendered.bitmap.rows),
                       .left = rendered.left,
                       .top = rendered.top,
                       .coverage = {}};
    for (ptrdiff_t row = 0; row < bitmap.rows; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width, so each is copied
        // without its padding.
        const uint8_t* source = rendered.bitmap.buffer + row * rendered.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), source, source + bitmap.columns);
    }
    return bitmap;
}

}  // namespace Engine
