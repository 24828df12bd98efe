/*
 * Enters the application layer's types into a `TypeRegistry` that the caller passes in. The types
 * are given as template arguments in batches by subject, from the toolbox and events through
 * startup, saving and pooling to small components and value assets. A new type needs both its
 * header among the includes and its name in a batch; if the name is left out, this still compiles.
 */
#include "app/api/AppTypes.h"

#include "app/api/IApplicationLifecycleService.h"
#include "app/api/PeloraAppsFlyerTrackerCallbacks.h"
#include "app/api/RecycleOnDisable.h"
#include "app/api/ScriptableGameEvent.h"
#include "app/api/ValueAssets.h"
#include "app/debug/EditorData.h"
#include "app/debug/SceneTools.h"
#include "app/device/DeviceService.h"
#include "app/device/DeviceServiceCheats.h"
#include "app/errors/MonoErrorService.h"
#include "app/errors/MonoFallbackErrorDialog.h"
#include "app/errors/StorageNoticeDialogs.h"
#include "app/events/EventComponents.h"
#include "app/events/EventHandler.h"
#include "app/events/EventNodes.h"
#include "app/events/MonoEventsDispatcher.h"
#include "app/framework/CoreLoggingSettings.h"
#include "app/lifecycle/ApplicationLifecycleService.h"
#include "app/platform/GlueServices.h"
#include "app/pooling/Pools.h"
#include "app/save/DataAssetSaveService.h"
#include "app/save/PreferenceNodes.h"
#include "app/save/PreferencesSaveService.h"
#include "app/save/SaveKeyServices.h"
#include "app/startup/Bootstrap.h"
#include "app/startup/EngineInitializers.h"
#include "app/startup/FirstGameSceneInitializer.h"
#include "app/startup/SceneInitializers.h"
#include "app/startup/StartupInitializer.h"
#include "app/startup/StartupProgressBar.h"
#include "app/startup/TestInitializers.h"
#include "app/toolbox/MonoToolbox.h"
#include "app/update/MonoUpdateService.h"
#include "app/update/TimeService.h"
#include "app/widgets/Rotations.h"
#include "app/widgets/SmallComponents.h"
#include "engine/core/TypeRegistry.h"

namespace VEK::Pelora {

void RegisterAppTypes(TypeRegistry& types) {
    types.Add<MonoToolbox, AddToToolboxInitializer, MonoUpdateService, TimeService>();
    types.Add<MonoEventsDispatcher, EventHandler, ScriptableGameEvent>();
    types.Add<MonoGameEventListener, MonoGameEventSender, EnableOrDisableOnEvent, EventInitializer>();
    // Events have two pairs of nodes, a plain one and a scriptable one, and each of the four is a
    // type of its own that needs its own entry.
    types.Add<EventListenNode, EventSendNode, ScriptableEventListenNode, ScriptableEventSendNode, GetDaytimeNode>();
    // Initializers are spread over several batches. Those bound to a service stand beside it, as
    // `FirebaseInitializer` does further down, and the general ones are here and in the next line.
    // The two test initializers are entered along with the rest, under no condition.
    types.Add<Bootstrap, StartupInitializer, FirstGameSceneInitializer, TestSyncInitializer, TestAsyncInitializer>();
    types.Add<CreateEcsWorldsInitializer, TargetFpsInitializer, FpsMonitorInitializer, CheatInitializer>();
    types.Add<ApplicationLifecycleService, ApplicationDidEnterForegroundEvent, ApplicationDidExitForegroundEvent>();
    // `EditorSaveStorage` is entered in every build that compiles this function, like the debug
    // and editor helpers below, since no preprocessor condition surrounds them.
    types.Add<MonoSaveServiceInitializer, MonoDeviceSaveKeyInitializer, DataAssetSaveService, EditorSaveStorage>();
    types.Add<GetPreferenceIntValueNode, SetPreferenceIntValueNode, HasPreferenceKeyNode>();
    types.Add<MonoDeviceServiceInitializer, ScriptableApplicationInfoService, PeloraAppsFlyerTrackerCallbacks>();
    types.Add<AdvertisementService, AdvertisementInitializer, FirebaseService, FirebaseInitializer>();
    types.Add<MonoPoolingService, PoolComponent, SceneObjectPool, RecycleOnDisable>();
    types.Add<StartupProgressBar, SetBackgroundInitializer, LoadSceneInitializer>();
    types.Add<MonoErrorService, MonoFallbackErrorDialog, StorageNoticeDialogs>();
    types.Add<BezierCurve, ParticleFollowBezierCurve, OpenUrlButton, ReorderSiblingsOnActivation>();
    // `ConstantRotation` lives in the namespace `Utils`, so it has to be qualified here, unlike
    // its neighbours.
    types.Add<Utils::ConstantRotation, MimicRotation, RotateTowards>();
    types.Add<DeactivateOnRuntime, PingPongTranslator, MaterialPropertiesMigrate, DeviceServiceCheats>();
    types.Add<DrawGizmoComponent, EditorShaderHelper, HierarchyHighlighterComponent, BuildScriptHelper>();
    types.Add<ScriptableIgnorePaths, CoreLoggingSettings>();
    types.Add<ScriptableString, ScriptableAssetGuid, ScriptableSpriteGuid, ScriptableViewGuid>();
}

}  // namespace VEK::Pelora
