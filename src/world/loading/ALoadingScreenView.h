#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// What covers the world during a transition. It is prepared, started, ended and cleaned up, in that order.
class ALoadingScreenView : public Component {
public:
    /// Makes it active and transparent.
    virtual Task<> PrepareStartAsync() = 0;
    /// Completes when it covers everything.
    virtual Task<> StartAsync() = 0;
    virtual Task<> EndAsync(bool skipTransition) = 0;
    /// Deactivates it.
    virtual Task<> CleanupAfterTransitionAsync() = 0;

    /// From the start of `StartAsync` to the end of `EndAsync`.
    virtual bool IsActive() const = 0;
    /// Whether a custom view is kept for its next use.
    virtual bool ShouldBeCached() const = 0;
    virtual void SetSortOrder(int sortOrder) = 0;
};

}  // namespace VEK::Pelora
