#pragma once

#include <string_view>

namespace Pack {

/// The entity that starts at `at`, such as "&amp;" or "&#39;": a name that a browser reads as a letter, or a number.
/// Empty where the '&' stands for itself, as in "Fish&chips;".
std::string_view EntityAt(std::string_view text, size_t at);

}  // namespace Pack
