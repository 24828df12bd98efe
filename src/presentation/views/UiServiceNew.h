/*
 * Holds the state of the UI service: a view is in _usedViews while open and afterwards, if it is
 * to be kept, in _availableInstancedViews. Conversation environments are cached apart from the
 * views and switched on and off. The calls that take an id look up the open view first, so an
 * unknown id becomes a close of null, which does nothing.
 */
#pragma once

#include <map>
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

class UiServiceNew : public DataAsset, public IUiServiceNew {
public:
    static constexpr std::int64_t kInvalidViewId = 0;

    static void Describe(Type<UiServiceNew>& type);

    Task<> CloseAsync(Ref<AUiViewNew> view) override;
    Task<> CloseAsync(std::int64_t uiViewId) override { return CloseAsync(FindOpenView(uiViewId)); }
    void Close(std::int64_t uiViewId) override { Close(FindOpenView(uiViewId)); }
    // Starts the close without waiting for it. A failure goes to the log.
    void Close(Ref<AUiViewNew> view) override { CloseAndLogAsync(std::move(view)); }
    Task<> CloseAllAsync() override;

    void RefreshCameraOfActiveViews() override;
    bool IsConversationEnvironmentInUse() const override { return _isConversationEnvironmentInUse; }
    Ref<Engine::Camera> Camera() const override { return _cameraToUse; }

    void RegisterUiElement(const Ref<UiElementIdentifier>& identifier, Ref<UiRect> element) override;
    void UnregisterUiElement(const Ref<UiElementIdentifier>& identifier) override;
    Ref<UiRect> GetTransformFromUiElement(const Ref<UiElementIdentifier>& identifier) const override;

private:
    Task<Ref<AUiViewNew>> OpenViewAsync(ViewRequest request) override;
    Ref<AUiViewNew> FindOpenView(const std::string& guid) const override;
    Ref<AUiViewNew> FindOpenView(std::int64_t id) const;
    Ref<AUiViewNew> FindViewInTheWay(const ViewRequest& request) const;
    /// From the cache, or else new.
    Task<Ref<AUiViewNew>> ObtainViewAsync(ViewRequest request);
    Task<Ref<AUiViewNew>> LoadViewAsync(ViewRequest request);
    static void LogMissingComponent(const ViewRequest& request, const Object* context);

    Task<> CloseAndLogAsync(Ref<AUiViewNew> view);
    void KeepOrDestroy(const Ref<AUiViewNew>& view);

    Task<> ShowEnvironmentAsync(std::string guid);
    /// Hands the screen to the environment of the topmost view that needs one, or back to the world.
    Task<> LeaveEnvironmentAsync();
    void SetConversationEnvironmentInUse(bool isInUse);

    float _conversationStartPlaneDistance = 1;
    float _minimumGapBetweenConversationStacks = 20;
    int _standardUiLayer = 0;
    int _conversationLayer = 0;

    // Closed views by template guid. An entry can outlive its view, so its value must be tested
    // before use.
    std::map<std::string, Ref<AUiViewNew>> _availableInstancedViews;
    /// In opening order.
    std::vector<Ref<AUiViewNew>> _usedViews;
    std::int64_t lastViewId = kInvalidViewId;
    // Environments are hidden after use, not destroyed, so showing one again needs no load.
    std::map<std::string, Ref<SceneObject>> _cachedConversationEnvironments;
    Ref<SceneObject> _activeConversationEnvironment;
    // While this is true, _activeConversationEnvironment has to be set, because the camera for the
    // views is taken from it.
    bool _isConversationEnvironmentInUse = false;
    std::map<Ref<UiElementIdentifier>, Ref<UiRect>> _uiElementRegistry;
    Ref<Engine::Camera> _cameraToUse;
};

}  // namespace VEK::Pelora
