/*
 * Fills one type registry by passing it to the register function of each game module in turn. The
 * modules list their own classes, so a new class goes into its module's function, and only a new
 * module needs an include and a call here.
 */
#include "client/GameTypes.h"

#include "app/api/AppTypes.h"
#include "nodes/api/NodeTypes.h"
#include "world/api/WorldTypes.h"

#include "content/api/ContentTypes.h"
#include "dialogue/api/DialogueTypes.h"
#include "farming/api/FarmingTypes.h"
#include "net/api/NetTypes.h"
#include "presentation/api/PresentationTypes.h"
#include "telemetry/api/TelemetryTypes.h"
#include "tutorial/api/TutorialTypes.h"

namespace VEK::Pelora {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterAppTypes(types);
    RegisterNodeTypes(types);
    RegisterWorldTypes(types);

    RegisterContentTypes(types);
    RegisterPresentationTypes(types);
    RegisterDialogueTypes(types);
    RegisterFarmingTypes(types);
    RegisterNetTypes(types);
    RegisterTelemetryTypes(types);
    RegisterTutorialTypes(types);
}

}  // namespace VEK::Pelora
