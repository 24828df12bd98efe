#pragma once

#include <memory>
#include "app/api/AssetCallbacks.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace VEK::Pelora {

class CanvasInitializer;
class InputBlock;

/// The band of a hundred sorting orders in which a view is drawn.
enum class SortingOrderRange { World, Hud, Default, Error };

struct UiViewInstanceInfo {
    /// New for each opening; 0 is no view.
    std::int64_t Id = 0;
    std::string TemplateAssetGuid;
};

/// Base of every screen, dialog and HUD panel. `IUiServiceNew` hands it out inactive, and its own show operation
/// activates it. A closed view usually comes back from a cache, with the state that `OnClose` left.
class AUiViewNew : public Component, public IValidateAssetCallbackReceiver {
public:
    static void Describe(Type<AUiViewNew>& type);

    AUiViewNew();
    ~AUiViewNew() override;

    Pelora::SortingOrderRange SortingOrderRange() const { return _sortingOrderRange; }
    bool ShouldBeCached() const { return _shouldBeCached; }
    const std::string& ConversationEnvironmentRef() const { return _conversationEnvironmentRef; }
    bool NeedsConversationEnvironment() const { return !_conversationEnvironmentRef.empty(); }
    bool IsConversationViewCompatible() const { return _isConversationViewCompatible; }
    /// The nearest (x) and the farthest (y) of 0 and the distances that its canvases started with.
    Vector2 PlaneDistanceRange() const { return _planeDistanceRange; }
    const UiViewInstanceInfo& InstanceInfo() const { return _instanceInfo; }
    void SetInstanceInfo(UiViewInstanceInfo info) { _instanceInfo = std::move(info); }

    /// Awaited before an active view is hidden: the place to release listeners and running work.
    virtual Task<> OnClose() = 0;

    // For the view service.
    void InitializePlaneDistances();
    void SetupCanvases(const Ref<Camera>& camera, float basePlaneDistanceOffset, int sortingOrder, int renderLayer,
                       bool adjustToCameraPosition);
    void SetupCanvases(const Ref<Camera>& camera);
    void SetSortingOrder(int sortingOrder);
    void OverrideRenderModeForConversationEnvironment();
    void RestoreRenderMode();

    // For authoring tools.
    bool IsAssetValid(std::string& errorEncountered) override;
    bool HasCanvasInitializer() const { return !_mainCanvases.empty(); }
    bool DoesNotHaveCanvasInitializer() const { return !HasCanvasInitializer(); }
    bool ShouldHideAutoCanvasDistributionOption() const { return _mainCanvases.size() < 2; }

protected:
    /// These block and release world input, so an override must call them.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Pelora::SortingOrderRange _sortingOrderRange = Pelora::SortingOrderRange::Default;
    std::string _conversationEnvironmentRef;
    std::vector<Ref<CanvasInitializer>> _mainCanvases;
    bool _shouldBeCached = true;
    bool _shouldBlockWorldInput = true;
    bool _isConversationViewCompatible = true;

    UiViewInstanceInfo _instanceInfo;
    std::vector<float> _startPlaneDistances;
    Vector2 _planeDistanceRange;
    /// Overlays that are camera canvases for as long as a conversation environment shows.
    std::vector<Ref<CanvasInitializer>> _overriddenCanvases;
    std::unique_ptr<InputBlock> _inputBlock;
};

}  // namespace VEK::Pelora
