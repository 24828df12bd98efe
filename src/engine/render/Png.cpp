/*
 * Encodes the whole picture in memory and touches the file only once that has succeeded, so a
 * failed encoding leaves an existing file as it was.
 */
#include "engine/render/Png.h"

#include <stb_image_write.h>

#include "engine/core/Files.h"
#include "engine/render/Texture.h"

namespace Engine {

void SavePng(const Texture& picture, const std::string& path) {
    const auto append = [](void* bytes, void* data, int size) {
        static_cast<std::string*>(bytes)->append(static_cast<char*>(data), size);
    };
    std::string bytes;
    // Writes the rows in reverse order. The setting is global to stb_image_write and stays on
    // afterwards.
    stbi_flip_vertically_on_write(1);
    if (picture.Pixels().empty() ||
        stbi_write_png_to_func(append, &bytes, picture.Width(), picture.Height(), 4, picture.Pixels().data(), 0) == 0) {
        throw std::runtime_error("Cannot encode the picture " + path);
    }
    WriteFileAtomically(path, bytes);
}

}  // namespace Engine
