#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"

namespace Engine {

/// Percent-encodes every byte but letters, digits and "-._~", so that the text is safe in any part of a URL.
std::string EscapeUrl(std::string_view text);

/// Hands the URL to the desktop's opener (xdg-open) as one argument, with no shell. Completes with false, and logs why,
/// when the text is not an absolute URL, there is no opener, or the opener ends with a failure within a few seconds;
/// one that runs on has started a browser. What the opener and the browser print stays off the game's terminal.
Task<bool> OpenUrlAsync(std::string url);

}  // namespace Engine
