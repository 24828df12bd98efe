#pragma once

namespace Pack {

struct Import;

/// A glTF file, text or binary, becomes a template and its sub-assets.
void ImportGltf(Import& import);

}  // namespace Pack
