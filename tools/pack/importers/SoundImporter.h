#pragma once

#include "pack/AssetKinds.h"

namespace Pack {

/// Decodes a WAV or Ogg file into an `AudioClip`.
void ImportSound(Import& sound);

}  // namespace Pack
