/*
 * Holds a picture's pixels in main memory and tracks which rows have changed since the device last
 * took them. Edits and resets widen the range of edited rows, and TakeEditedRows hands it over and
 * empties it. ReleasePixels may then free the pixels while the size stays, and from that state on
 * reading, editing and scaling throw. Reset fills the picture anew and so makes it usable again.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {
namespace {

/// The old pixels along one axis that a new one covers; at least one.
std::pair<int, int> Covered(int index, int newCount, int oldCount) {
    // Shrinking 5 pixels to 2 puts the edges at 0, 2 and 5, so the new pixels cover 2 and 3 old
    // ones without gap or overlap. Enlarging 2 to 4 puts two edges at 0, hence the minimum of one
    // pixel. The product is 64 bits wide so that it cannot overflow.
    const auto edge = [&](int at) { return static_cast<int>(std::int64_t{at} * oldCount / newCount); };
    return {edge(index), std::max(edge(index + 1), edge(index) + 1)};
}

}  // namespace

void Codec<Color32>::Read(Color32& value, const Data& data, ContentReader& reader) {
    Color color;
    Codec<Color>::Read(color, data, reader);
    value = Color32::From(color);
}

void Texture::Describe(Type<Texture>& type) {
    type.Field("width", &Texture::_width)
        .Field("height", &Texture::_height)
        .Field("wrap", &Texture::_wrap)
        .Field("hasMipmaps", &Texture::_hasMipmaps)
        .Field("keepsPixels", &Texture::_keepsPixels)
        .Field("pixels", &Texture::_pixels)
        .AfterRead(&Texture::Validate);
}

Texture::Texture(int width, int height, Color32 fill) {
    Reset(width, height, fill);
}

std::span<const Color32> Texture::Pixels() const {
    RequirePixels();
    return _pixels;
}

Color32 Texture::Pixel(int x, int y) const {
    // Pixels() has thrown if they were released, so empty means a picture without area, for which
    // the clamps below would have no valid range.
    if (Pixels().empty()) return {0, 0, 0, 0};
    return _pixels[static_cast<size_t>(std::clamp(y, 0, _height - 1)) * _width + std::clamp(x, 0, _width - 1)];
}

std::span<Color32> Texture::EditRows(int firstRow, int rowCount) {
    RequirePixels();
    // Subtracting instead of adding keeps a huge rowCount from overflowing the check.
    if (firstRow < 0 || rowCount < 0 || rowCount > _height - firstRow)
        throw std::out_of_range("The texture has no such rows");
    const int end = firstRow + rowCount;
    // An empty range starts at 0 and would pull the minimum down to 0. Later edits join into one
    // range: rows 2 to 3 and then 10 to 11 give 2 up to 12.
    const bool isFirstEdit = _editedRows.begin == _editedRows.end;
    _editedRows = {isFirstEdit ? firstRow : std::min(_editedRows.begin, firstRow), std::max(_editedRows.end, end)};
    const auto width = static_cast<size_t>(_width);
    return std::span{_pixels}.subspan(firstRow * width, rowCount * width);
}

void Texture::Reset(int width, int height, Color32 fill) {
    if (width < 0 || height < 0) throw std::invalid_argument("A texture cannot have a negative size");
    // Allocated before the size changes, so a failed allocation leaves the old size standing.
    _pixels.assign(static_cast<size_t>(width) * height, fill);
    _width = width;
    _height = height;
    _editedRows = {0, height};
}

std::vector<Color32> ScalePixels(std::span<const Color32> pixels, int width, int height, int newWidth, int newHeight) {
    std::vector<Color32> scaled;
    if (width <= 0 || height <= 0) return scaled;
    scaled.reserve(static_cast<size_t>(std::max(newWidth, 0)) * static_cast<size_t>(std::max(newHeight, 0)));
    for (int y = 0; y < newHeight; ++y) {
        const auto [bottom, top] = Covered(y, newHeight, height);
        for (int x = 0; x < newWidth; ++x) {
            const auto [left, right] = Covered(x, newWidth, width);
            Vector4 sum{0};
            for (int row = bottom; row < top; ++row) {
                for (int column = left; column < right; ++column)
                    sum += pixels[static_cast<size_t>(row) * width + column].ToColor().ToVector();
            }
            sum /= (top - bottom) * (right - left);
            scaled.push_back(Color32::From({sum.r, sum.g, sum.b, sum.a}));
        }
    }
    return scaled;
}

void Texture::Scale(int width, int height) {
    // Scaled before Reset, which overwrites the source pixels and marks every row as edited.
    std::vector<Color32> scaled = ScalePixels(Pixels(), _width, _height, width, height);
    Reset(width, height);
    // Nothing comes back from a picture without area; the blank pixels from Reset then stay.
    if (!scaled.empty()) _pixels = std::move(scaled);
}

Texture::RowRange Texture::TakeEditedRows() {
    return std::exchange(_editedRows, {});
}

void Texture::ReleasePixels() {
    // Swapping with an empty vector gives the memory back, which clear() would not.
    if (!_keepsPixels) std::vector<Color32>().swap(_pixels);
}

void Texture::RequirePixels() const {
    if (_pixels.empty() && _width > 0 && _height > 0) {
        throw ContentError("The picture " + Name() + " needs keepsPixels to be read or edited after it was drawn");
    }
}

void Texture::Validate() const {
    if (_width < 0 || _height < 0 || _pixels.size() != static_cast<size_t>(_width) * _height) {
        throw ContentError("the pixels do not fill the texture's width and height");
    }
}

}  // namespace Engine
