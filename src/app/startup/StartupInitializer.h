#pragma once

#include "app/api/AssetCallbacks.h"
#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Walks a tree of start-up steps, then the final tree. On each node the synchronous steps run in component order, then
/// the asynchronous ones together, then all children together.
class StartupInitializer : public Component, public IPrepareAssetCallbackReceiver {
public:
    static void Describe(Type<StartupInitializer>& type);

    /// The steps of the first tree, enabled or not.
    int TotalProgressSteps() const { return _totalProgressSteps; }
    /// 1 plus the steps finished in both trees, so it can pass the total.
    int CurrentProgressStep() const { return _currentProgressStep; }
    const std::string& CurrentDescription() const { return _currentDescription; }

    /// Ends in the fatal dialog when a step fails.
    Task<> CallAllInitializers();
    Task<> CallInitializersAsync(Ref<SceneObject> node);
    Task<> CallInitializersOnChildrenAsync(Ref<SceneObject> node);

    /// Numbers the names of the funnel steps by their place in the tree.
    PrepareAssetResult OnPrepareAsset() override;

private:
    void OnStarted() override;
    void OnEnabled() override;

    /// False when one of them answered with a failure text.
    bool CallSyncSteps(const SceneObject& node);
    Task<> CallAsyncStepsAsync(Ref<SceneObject> node);
    Task<> CountWhenEndedAsync(AnyTask step, Ref<IClientFunnelTrackingStep> funnelStep);
    bool NumberFunnelSteps(const SceneObject& parent, const std::string& prefix) const;

    bool _reInitializeOnEnable = true;
    Ref<SceneObject> rootForInitializers;
    Ref<SceneObject> rootForFinalInitializers;
    std::string _prefixNameForThisInitializer;
    int _totalProgressSteps = 0;
    int _currentProgressStep = 0;
    std::string _currentDescription;
    bool _firstInitializationDone = false;
};

}  // namespace VEK::Pelora
