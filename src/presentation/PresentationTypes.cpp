/*
 * Registers the presentation layer's types through one call, passing the same registry to
 * localization, sounds and views in turn.
 */
#include "presentation/api/PresentationTypes.h"

#include "presentation/audio/SoundTypes.h"
#include "presentation/localization/LocalizationTypes.h"
#include "presentation/views/ViewTypes.h"

namespace VEK::Pelora {

void RegisterPresentationTypes(TypeRegistry& types) {
    RegisterLocalizationTypes(types);
    RegisterSoundTypes(types);
    RegisterViewTypes(types);
}

}  // namespace VEK::Pelora
