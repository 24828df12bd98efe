#include "tutorial/api/TutorialTypes.h"
#include "engine/core/TypeRegistry.h"
#include "tutorial/api/FadeToColorDialog.h"

namespace VEK::Pelora {

void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<FadeToColorDialog>();
}

}  // namespace VEK::Pelora
