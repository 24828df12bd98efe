/*
 * Averages pixels over a window of `2 * radius + 1`, first along the rows and then along the
 * columns, which together give a square box blur. `Blur` owns the order of the passes, and
 * `OneDimensialBlur` runs one of them over the whole picture.
 */
#include "world/loading/LinearBlur.h"

#include <algorithm>

namespace VEK::Pelora {

namespace {

enum class Direction { Horizontal, Vertical };

/// `source` and `target` may be the same pixels.
void OneDimensialBlur(std::span<const Color32> source, std::span<Color32> target, int width, int radius,
                      Direction direction) {
    const int height = static_cast<int>(source.size()) / width;
    const bool isHorizontal = direction == Direction::Horizontal;
    const int length = isHorizontal ? width : height;
    // Radius 4 gives a window of 9 pixels. The divisor stays the same at the borders, because
    // clamped reads repeat the edge pixel.
    const auto windowSize = static_cast<float>(2 * radius + 1);

    for (int line = 0; line < (isHorizontal ? height : width); ++line) {
        const auto indexOf = [&](int position) {
            position = std::clamp(position, 0, length - 1);
            return isHorizontal ? line * width + position : position * width + line;
        };
        const auto read = [&](int position) { return Vector3(source[indexOf(position)].ToColor().ToVector()); };

        Vector3 sum;
        for (int position = -radius; position <= radius; ++position) sum += read(position);
        for (int position = 0; position < length; ++position) {
            // Moving the window costs one read in and one out, whatever the radius. With radius 1,
            // the step to position 1 adds pixel 2 and drops position -1, which clamps to pixel 0.
            if (position > 0) sum += read(position + radius) - read(position - radius - 1);
            const Vector3 mean = sum / windowSize;
            target[indexOf(position)] = Color32::From({mean.r, mean.g, mean.b, 1});
        }
    }
}

}  // namespace

void LinearBlur::Blur(Texture& image, int radius, int iterations) {
    if (image.Pixels().empty() || radius < 0) return;
    const std::vector<Color32> untouched(image.Pixels().begin(), image.Pixels().end());
    const std::span<Color32> pixels = image.EditPixels();
    for (int i = 0; i < iterations; ++i) {
        OneDimensialBlur(i == 0 ? std::span(untouched) : pixels, pixels, image.Width(), radius, Direction::Horizontal);
        OneDimensialBlur(pixels, pixels, image.Width(), radius, Direction::Vertical);
    }
}

}  // namespace VEK::Pelora
