/*
 * Enters the character components, the footprint components and the footprint entity system in the
 * registry. It keeps no state of its own; the two calls just group tools, sound and turning apart
 * from footprints.
 */
#include "world/body/BodyTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/api/CharacterEquippedTool.h"
#include "world/body/CharacterAudio.h"
#include "world/body/CharacterTrail.h"
#include "world/body/CharacterTurnTo.h"
#include "world/body/FadingFootprints.h"

namespace VEK::Pelora {

void RegisterBodyTypes(TypeRegistry& types) {
    types.Add<CharacterEquippedTool, ModelEquippedTool, CharacterAudio, CharacterTurnTo>();
    types.Add<CharacterTrailSpawner, CharacterTrailConversion, CharacterTrailSystem, Step, TrailFadeAwayOverTime>();
}

}  // namespace VEK::Pelora
