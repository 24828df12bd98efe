/*
 * Adds the font and text style types to the given registry.
 */
#include "engine/text/TextTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/text/TextStyle.h"

namespace Engine {

void RegisterTextTypes(TypeRegistry& registry) {
    registry.Add<Font, TextStyle>();
}

}  // namespace Engine
