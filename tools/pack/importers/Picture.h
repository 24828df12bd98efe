#pragma once

#include <string_view>

#include "engine/core/Data.h"

namespace Pack {

struct Import;

/// A PNG file becomes a `Sprite`.
void ImportPicture(Import& import);

/// The fields of a `Sprite` from the bytes of an image file. Throws `ContentError`, starting with `source`, when they
/// are none.
Engine::Data DecodePicture(std::string_view bytes, const std::string& source);

}  // namespace Pack
