#include "presentation/api/PresentationTypes.h"

#include "presentation/audio/SoundTypes.h"
#include "presentation/localization/LocalizationTypes.h"

namespace VEK::Pelora {

void RegisterPresentationTypes(TypeRegistry& types) {
    RegisterLocalizationTypes(types);
    RegisterSoundTypes(types);
}

}  // namespace VEK::Pelora
