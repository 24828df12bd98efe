/*
 * Sets up what the tests of views and widgets share: a stand-alone scene, a screen of fixed size
 * and the view service. OnlyScene answers the scene interfaces from a few fields that a test may
 * change, and it is registered before the view service is added. Tests then describe a view with
 * View, open it with Open and look objects up by name with Shown.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/api/IEventsDispatcher.h"
#include "engine/assets/BundleFormat.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/Hands.h"
#include "support/game/ServiceTest.h"
#include "world/api/ISceneService.h"
#include "world/api/ISceneSwitchService.h"

namespace VEK::Pelora {

/// One scene that is never left, with a camera and a player.
struct OnlyScene : Object, ISceneService, ISceneSwitchService {
    const Pelora::SceneProperties& SceneProperties() const override { return properties; }
    void SetSceneProperties(Pelora::SceneProperties) override {}
    Ref<SceneObject> FindPlayerCharacterTransform() override { return player; }
    Ref<Camera> FindMainCamera() override { return camera; }
    PositionAndRotation GetPositionAndRotationBySceneSpot(int) const override { return {}; }
    PositionAndRotation GetPlayerInstantiatePositionAndRotation() const override { return {}; }
    Ref<CameraRig> FindPlayerVirtualCamera() const override { return nullptr; }
    Ref<CameraRig> FindSceneOpeningVirtualCamera() const override { return nullptr; }
    LayerMask TerrainLayer() const override { return {}; }

    Task<> Initialize(int) override { co_return; }
    float TimeOfLastSceneSwitch() const override { return 0; }
    // With a single scene, leaving the parent is the whole move; afterwards the object no longer
    // goes away together with that parent.
    void MoveToPersistentScene(const Ref<SceneObject>& object) override { object->SetParent(nullptr); }
    Task<> SwitchSceneAsync(Pelora::SceneProperties) override { co_return; }
    int SceneCacheCapacity() const override { return 0; }
    Task<> SetSceneCacheCapacity(int) override { co_return; }
    Task<> UnloadAllNotTrackedScenes() override { co_return; }
    Ref<SceneObject> InstantiateInPersistentScene(const Ref<SceneObject>&, Vector3, Quaternion) override {
        return nullptr;
    }
    Ref<SceneObject> InstantiateInPersistentScene(const Ref<SceneObject>&) override { return nullptr; }

    Pelora::SceneProperties properties;
    // A test may put another camera here; FindMainCamera returns it from the next call on.
    Ref<Camera> camera = SceneObject::Create("MainCamera")->AddComponent<Camera>();
    Ref<SceneObject> player = SceneObject::Create("Player");
};

/// The view service on a screen where a unit is a pixel.
class ViewTest : public Testing::ServiceTest {
protected:
    ViewTest() {
        // Member initialisers have run by now, so scene exists when it is registered below. With
        // this size the centre of the screen is at (960, 540).
        Global<Screen>().SetSize(1920, 1080);
        Toolbox::AddTool(scene);
        AddServiceAsset("{asset: UiServiceNew, _standardUiLayer: 5, _conversationLayer: 6}");
    }

    /// A view's template: its class, more of its fields, and more of its object.
    static std::string View(const std::string& type, const std::string& fields = "", const std::string& rest = "") {
        // The last argument is appended as it stands after the newline, so its keys need an indent
        // of two spaces to belong to the template.
        return "template:\n  Canvas:\n  CanvasScaler:\n  CanvasInitializer: {_canvas: ^self, _canvasScaler: ^self}\n "
               " " +
               type + ": {_mainCanvases: [^root], " + fields + "}\n" + rest;
    }

    static Ref<IUiServiceNew> Views() { return Toolbox::Get<IUiServiceNew>(); }
    static Ref<IEventsDispatcher> Events() { return Toolbox::Get<IEventsDispatcher>(); }
    // Objects that are switched off are not found, which tests use to see that something is
    // hidden.
    static Ref<SceneObject> Shown(const std::string& name) { return Scenes::Get().FindObject(name); }

    template <class T>
    Ref<T> Open(const std::string& path) {
        const Ref<T> view = Await(Views()->CreateViewAsync<T>(GuidOf(path)));
        // The result is null when the asset has no component of class T. A test may expect just
        // that, so null is passed on instead of being used.
        if (view) view->GetSceneObject()->SetActive(true);
        return view;
    }

    Owned<OnlyScene> scene = MakeOwned<OnlyScene>();
    Testing::Hands hands{*this};
};

}  // namespace VEK::Pelora
