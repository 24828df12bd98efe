#pragma once

namespace Pack {

struct Import;

/// A TrueType or OpenType file becomes a `Font`, once it opens as the client opens it.
void ImportFont(Import& font);

}  // namespace Pack
