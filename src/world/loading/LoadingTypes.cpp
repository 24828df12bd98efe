/*
 * Registers the loading screen service, its start step, two views and the dots in one call, so
 * that the type registry knows the types of this folder listed here.
 */
#include "world/loading/LoadingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/loading/DefaultLoadingScreenView.h"
#include "world/loading/LoadingDots.h"
#include "world/loading/LoadingScreenInitializer.h"
#include "world/loading/LoadingScreenService.h"
#include "world/loading/ScreenshotLoadingScreenView.h"

namespace VEK::Pelora {

void RegisterLoadingTypes(TypeRegistry& types) {
    types.Add<LoadingScreenService, LoadingScreenInitializer, DefaultLoadingScreenView, ScreenshotLoadingScreenView,
              LoadingDots>();
}

}  // namespace VEK::Pelora
