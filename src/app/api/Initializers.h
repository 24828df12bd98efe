#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"
#include "telemetry/api/IClientFunnelTrackingStep.h"

namespace VEK::Pelora {

// A start-up step answers "" for success. Any other text, or an exception, is a fatal error.

class ISyncInitializer : public Interface {
public:
    virtual std::string Initialize() = 0;
    /// Shown while the step runs.
    virtual std::string Description() const = 0;
    virtual bool enabled() const = 0;
};

class IAsyncInitializer : public Interface {
public:
    virtual Task<std::string> InitializeAsync() = 0;
    virtual std::string Description() const = 0;
    virtual bool enabled() const = 0;
};

/// A step as a component. Its description is its class name unless it overrides that.
template <class IInitializer>
class InitializerComponent : public Component, public IInitializer {
public:
    std::string Description() const override { return TypeName(); }
    bool enabled() const override { return IsEnabled(); }
};

using SyncInitializer = InitializerComponent<ISyncInitializer>;
using AsyncInitializer = InitializerComponent<IAsyncInitializer>;

/// Makes a step a funnel step: `class X : public FunnelStep<AsyncInitializer>`.
template <class Step>
class FunnelStep : public Step, public IClientFunnelTrackingStep {
public:
    static void Describe(Type<FunnelStep>& type) {
        type.Field("_clientFunnelTrackingStep", &FunnelStep::_clientFunnelTrackingStep)
            .Shorthand("_clientFunnelTrackingStep");
    }

    const std::string& ClientFunnelTrackingStep() const override { return _clientFunnelTrackingStep; }
    void SetClientFunnelTrackingStep(std::string name) override { _clientFunnelTrackingStep = std::move(name); }

private:
    std::string _clientFunnelTrackingStep;
};

}  // namespace VEK::Pelora
