#pragma once

#include "app/api/Pelora.h"
#include "engine/render/Texture.h"

namespace VEK::Pelora {

/// A box blur with a sliding window.
namespace LinearBlur {

/// Works in place: the pixel that leaves the window has been blurred already, which smears the picture a little. Only
/// the very first pass reads an untouched copy. The result is opaque.
void Blur(Texture& image, int radius, int iterations);

}  // namespace LinearBlur

}  // namespace VEK::Pelora
