#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Percent-encodes every byte but letters, digits and "-._~", so that the text is safe in any part of a URL.
std::string EscapeUrl(std::string_view text);

/// Hands the URL to the desktop's opener (xdg-open) as one argument, with no shell, and does not wait for it.
/// Returns false, and logs why, when the text is not an absolute URL or there is no opener.
bool OpenUrl(const std::string& url);

}  // namespace Engine
