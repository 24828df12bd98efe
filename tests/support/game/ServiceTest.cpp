/*
 * Sets up a toolbox with the core services for each test and lets the test add more. Services come
 * in as YAML that is spawned, and their initializers run at once, so a service is ready when the
 * call returns.
 */
#include "support/game/ServiceTest.h"

#include "app/api/Initializers.h"
#include "client/GameTypes.h"
#include "pack/Bundling.h"
#include "pack/Folders.h"

namespace Testing {

using namespace VEK::Pelora;

namespace {

// Initialize returns an error text, and an empty one means success. A failing step is reported,
// but the steps after it still run.
void RunSteps(const Ref<SceneObject>& object) {
    for (const auto& step : object->GetComponents<ISyncInitializer>()) EXPECT_EQ(step->Initialize(), "");
}

}  // namespace

ServiceTest::ServiceTest() {
    StartServices();
}

void ServiceTest::RestartWithServices() {
    RestartRuntime();
    StartServices();
}

void ServiceTest::StartServices() {
    // The YAML below names game types, so they have to be registered first, and again after each
    // restart.
    RegisterGameTypes(TypeRegistry::Get());
    RunSteps(Spawn(R"(
        name: Toolbox
        MonoToolbox: {_scriptableTools: [{asset: TimeService}]}
        MonoUpdateService:
        MonoEventsDispatcher:
        MonoSaveServiceInitializer:
        MonoDeviceSaveKeyInitializer:
        children: [{name: Pools, PoolComponent: , MonoPoolingService: }])"));
}

void ServiceTest::InstallContent(const std::map<std::string, std::string>& sources) {
    // The files are written before the loader is registered, so that it finds them when it starts.
    Pack::WriteFolder(options.appFolder, Pack::PackContent(sources).app);
    AddServiceAsset("{asset: ScriptableAssetsLoader, _loader: {_config: {UseStreamingAssetsOnly: true}}}");
}

void ServiceTest::AddServiceAsset(const std::string& yaml) {
    const Ref<SceneObject> toolbox = Toolbox::Current().As<Component>()->GetSceneObject();
    RunSteps(Spawn("AddToToolboxInitializer: {_moveDataAssets: [" + yaml + "]}", toolbox));
}

Ref<SceneObject> ServiceTest::AddServiceObject(const std::string& yaml) {
    const Ref<SceneObject> object = Spawn(yaml, Toolbox::Current().As<Component>()->GetSceneObject());
    // No initializer runs here, unlike in AddServiceAsset: the components of the object and its
    // children go straight into the toolbox.
    for (const Ref<Component>& component : object->GetComponentsInChildren<Component>())
        Toolbox::AddTool(Owned(component));
    return object;
}

}  // namespace Testing
