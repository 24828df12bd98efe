/*
 * Runs the start-up steps found on a tree of scene objects and keeps the progress that a loading
 * bar can poll. OnStarted resets the counters and launches the walk; each node then finishes its
 * own steps before its children begin. A step reports failure by a non-empty text or an exception,
 * and both end at the error service. Apart from this, OnPrepareAsset writes the place of each
 * funnel step into its name when the asset is prepared.
 */
#include "app/startup/StartupInitializer.h"

#include "app/api/IErrorService.h"
#include "app/api/Toolbox.h"
#include "engine/core/Strings.h"
#include "telemetry/api/ClientFunnelTracker.h"

namespace VEK::Pelora {

namespace {

/// Removes each earlier numbering, "<prefix>_<digits><underscores><digits>_".
std::string WithoutNumbering(std::string name, const std::string& prefix) {
    constexpr const char* kDigits = "0123456789";
    for (std::size_t start = name.find(prefix + "_"); start != std::string::npos;) {
        const std::size_t first = start + prefix.size() + 1;
        std::size_t end = first;
        // Steps over digits, underscores and digits in turn; each run may be empty. With prefix
        // "INIT", "INIT_1_2_Load" stops at the underscore before "Load", and "INIT_1_Load" stops
        // at the "L".
        for (const char* run : {kDigits, "_", kDigits}) end = std::min(name.find_first_not_of(run, end), name.size());
        // Searches backwards from the stop for the underscore that ends the numbering. In
        // "INIT_Load" the one found lies before first, so nothing is cut.
        const std::size_t closing = name.rfind('_', end);
        const bool isMatch = closing != std::string::npos && closing >= first;
        if (isMatch) name.erase(start, closing + 1 - start);
        // After a cut the rest of the name has moved to start, so the search resumes there.
        // Without a cut it must move on by one, or it would find the same place forever.
        start = name.find(prefix + "_", isMatch ? start : start + 1);
    }
    return name;
}

}  // namespace

void StartupInitializer::Describe(Type<StartupInitializer>& type) {
    type.Field("_reInitializeOnEnable", &StartupInitializer::_reInitializeOnEnable)
        .Field("rootForInitializers", &StartupInitializer::rootForInitializers)
        .Field("rootForFinalInitializers", &StartupInitializer::rootForFinalInitializers)
        .Field("_prefixNameForThisInitializer", &StartupInitializer::_prefixNameForThisInitializer)
        .Check(&StartupInitializer::Prepare);
}

void StartupInitializer::OnStarted() {
    if (!rootForInitializers) rootForInitializers = GetSceneObject();
    // Reset on each run, as OnEnabled can start the whole walk again.
    _currentProgressStep = 1;
    _totalProgressSteps = static_cast<int>(rootForInitializers->GetComponentsInChildren<ISyncInitializer>().size() +
                                           rootForInitializers->GetComponentsInChildren<IAsyncInitializer>().size());
    _currentDescription = "";
    CallAllInitializers();
    // Set once the walk has been launched. The task is not awaited, so this does not mean that the
    // steps have ended.
    _firstInitializationDone = true;
}

void StartupInitializer::OnEnabled() {
    // The flag leaves the first run to OnStarted, so an enable that comes before it does not
    // launch a walk of its own.
    if (_firstInitializationDone && _reInitializeOnEnable) OnStarted();
}

Task<> StartupInitializer::CallAllInitializers() {
    try {
        co_await CallInitializersAsync(rootForInitializers);
        // Begins only when the whole first tree has been walked, so final steps can build on its
        // results.
        if (rootForFinalInitializers) co_await CallInitializersAsync(rootForFinalInitializers);
    } catch (...) {
        Toolbox::Get<IErrorService>()->OnFatalError<StartupInitializer>(std::current_exception(), this);
    }
}

Task<> StartupInitializer::CallInitializersAsync(Ref<SceneObject> node) {
    // An inactive node is skipped with everything below it. A failed synchronous step also ends
    // this branch, before its asynchronous steps and children.
    if (!node->IsActiveSelf() || !CallSyncSteps(*node)) co_return;
    co_await CallAsyncStepsAsync(node);
    // A step may have unloaded its own scene, which ends the walk.
    if (node) co_await CallInitializersOnChildrenAsync(node);
}

Task<> StartupInitializer::CallInitializersOnChildrenAsync(Ref<SceneObject> node) {
    std::vector<Task<>> children;
    // Starts the walk of each child before waiting for any, so steps in sibling branches must not
    // rely on each other's order.
    for (const Ref<SceneObject>& child : node->Children()) children.push_back(CallInitializersAsync(child));
    return WhenAll(children);
}

bool StartupInitializer::CallSyncSteps(const SceneObject& node) {
    for (const Ref<ISyncInitializer>& step : node.GetComponents<ISyncInitializer>()) {
        if (!step->enabled()) continue;
        // Keeps the step alive if Initialize unloads the scene it belongs to; it is still needed
        // below for tracking and for the error report.
        const Owned<ISyncInitializer> pin(step);
        _currentDescription = step->Description();
        const auto funnelStep = pin.As<IClientFunnelTrackingStep>();
        if (funnelStep) ClientFunnelTracker::TrackStart(funnelStep->ClientFunnelTrackingStep());
        const std::string result = step->Initialize();
        // Sent before the result is checked, so a step that returns a failure text is also tracked
        // as ended. One that throws is not.
        if (funnelStep) ClientFunnelTracker::TrackEnd(funnelStep->ClientFunnelTrackingStep());
        if (!result.empty()) {
            Toolbox::Get<IErrorService>()->OnFatalError<StartupInitializer>(
                std::make_exception_ptr(std::runtime_error(result)), pin.As<Object>().Get());
            return false;
        }
        ++_currentProgressStep;
    }
    return true;
}

Task<> StartupInitializer::CallAsyncStepsAsync(Ref<SceneObject> node) {
    std::vector<std::string> descriptions;
    std::vector<Task<std::string>> steps;
    std::vector<Task<>> counts;
    for (const Ref<IAsyncInitializer>& step : node->GetComponents<IAsyncInitializer>()) {
        if (!step->enabled()) continue;
        descriptions.push_back(step->Description());
        const auto funnelStep = step.As<IClientFunnelTrackingStep>();
        if (funnelStep) ClientFunnelTracker::TrackStart(funnelStep->ClientFunnelTrackingStep());
        // The steps are started one after the other and awaited only after the loop, which lets
        // their waiting times overlap.
        steps.push_back(step->InitializeAsync());
        counts.push_back(CountWhenEndedAsync(steps.back(), funnelStep));
    }
    _currentDescription = Join(descriptions, " | ");

    try {
        // Waits for the counting first, so that the progress covers all started steps before a
        // failure is raised. The second wait collects the results, and the first non-empty text in
        // component order becomes the exception.
        co_await WhenAll(counts);
        for (const std::string& result : co_await WhenAll(steps)) {
            if (!result.empty()) throw std::runtime_error(result);
        }
    } catch (...) {
        Log::Exception<StartupInitializer>();
        // Passes the failure up to CallAllInitializers, which reports it as fatal.
        throw;
    }
}

Task<> StartupInitializer::CountWhenEndedAsync(AnyTask step, Ref<IClientFunnelTrackingStep> funnelStep) {
    // Holds the tracked step across the wait, as its scene may go away meanwhile. It is null for a
    // step without tracking.
    const Owned<IClientFunnelTrackingStep> pin(funnelStep);
    co_await WhenEnded(step);
    if (pin) ClientFunnelTracker::TrackEnd(pin->ClientFunnelTrackingStep());
    ++_currentProgressStep;
}

PrepareAssetResult StartupInitializer::OnPrepareAsset() {
    return NumberFunnelSteps(*GetSceneObject(), _prefixNameForThisInitializer)
               ? PrepareAssetResult::AssetWasModified
               : PrepareAssetResult::AssetWasAlreadyPrepared;
}

bool StartupInitializer::NumberFunnelSteps(const SceneObject& parent, const std::string& prefix) const {
    bool hasChanged = false;
    int number = 0;
    for (const Ref<SceneObject>& child : parent.Children()) {
        const auto step = child->GetComponent<IClientFunnelTrackingStep>();
        // Only children with a funnel step use up a number; others hand the prefix down unchanged.
        // With "INIT", a first step "Load" becomes "INIT_1_Load", and a first step "Map" below it
        // "INIT_1_1_Map".
        const std::string childPrefix = step ? prefix + "_" + std::to_string(++number) : prefix;
        // A name that already begins with its place is left alone, so preparing an unchanged asset
        // again reports no modification.
        if (step && !step->ClientFunnelTrackingStep().starts_with(childPrefix)) {
            // Strips with the root prefix, because the old name carries the numbers of its old
            // place: "INIT_2_Load" moved to the front becomes "INIT_1_Load".
            step->SetClientFunnelTrackingStep(
                childPrefix + "_" + WithoutNumbering(step->ClientFunnelTrackingStep(), _prefixNameForThisInitializer));
            hasChanged = true;
        }
        // The call stands on the right of |=, which always evaluates it. A short-circuiting ||
        // would skip the remaining subtrees after the first change.
        hasChanged |= NumberFunnelSteps(*child, childPrefix);
    }
    return hasChanged;
}

}  // namespace VEK::Pelora
