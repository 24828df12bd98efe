#pragma once

#include <string>
#include <string_view>

namespace Pack {

/// What of a text the game prints otherwise than its writer meant, though its tags are sound: an entity such as
/// "&amp;", which it prints as typed, or a letter that its typefaces lack, which shows as a box. Empty when there is
/// nothing.
std::string UnprintedFaultOf(std::string_view text);

}  // namespace Pack
