#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

enum class TextureWrap { Clamp, Repeat };

/// A picture in memory, sent to the graphics device when it is drawn. Row 0 and v = 0 are at the bottom.
class Texture : public DataAsset {
public:
    static void Describe(Type<Texture>& type);

    Texture() = default;
    /// A picture made at run time, without mipmaps.
    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    TextureWrap Wrap() const { return _wrap; }
    bool HasMipmaps() const { return _hasMipmaps; }
    /// Whether the pixels stay readable once the graphics device has its own copy.
    bool KeepsPixels() const { return _keepsPixels; }

    /// Reading and editing throw once the pixels have been released.
    std::span<const Color32> Pixels() const;
    /// A position outside the picture reads the nearest edge.
    Color32 Pixel(int x, int y) const;
    /// Whole rows for writing. Only rows asked for here are sent to the device again.
    std::span<Color32> EditRows(int firstRow, int rowCount);
    std::span<Color32> EditPixels() { return EditRows(0, _height); }
    /// Starts over with a blank picture.
    void Reset(int width, int height, Color32 fill = {0, 0, 0, 0});
    /// Scales the picture; each new pixel is the average of those it covers.
    void Scale(int width, int height);

    struct RowRange {
        int begin = 0;
        int end = 0;
    };
    /// For the graphics device: the rows edited since it last asked.
    RowRange TakeEditedRows();
    /// For the graphics device, when it has its own copy. Does nothing to a texture that keeps its pixels.
    void ReleasePixels();

private:
    void Validate() const;
    void RequirePixels() const;

    int _width = 0;
    int _height = 0;
    TextureWrap _wrap = TextureWrap::Clamp;
    bool _hasMipmaps = false;
    bool _keepsPixels = true;
    std::vector<Color32> _pixels;
    RowRange _editedRows;
};

/// Pixels, row by row, scaled to the new size; each new pixel is the average of those it covers.
std::vector<Color32> ScalePixels(std::span<const Color32> pixels, int width, int height, int newWidth, int newHeight);

template <>
struct Codec<Color32> : AssignedCodec<Color32> {
    static void Read(Color32& value, const Data& data, ContentReader& reader);
};

}  // namespace Engine
