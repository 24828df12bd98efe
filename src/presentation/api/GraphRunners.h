#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GraphOwner;
}  // namespace Engine

namespace VEK::Pelora {

/// Restarts a graph when its button is clicked, unless the graph is running.
class MonoRunGraphOnClick : public Component {
public:
    static void Describe(Type<MonoRunGraphOnClick>& type);

    const Ref<GraphOwner>& OnClickGraphOwner() const { return _onClickGraphOwner; }
    void SetOnClickGraphOwner(Ref<GraphOwner> owner) { _onClickGraphOwner = std::move(owner); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnClicked();

    Ref<Button> _button;
    Ref<GraphOwner> _onClickGraphOwner;
};

class RunGraphOnEnableDisable : public Component {
public:
    static void Describe(Type<RunGraphOnEnableDisable>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<GraphOwner> _onEnableGraphOwner;
    Ref<GraphOwner> _onDisableGraphOwner;
};

/// Holds the graph that a pooled object plays before a graph node gives it back.
class RunGraphBeforeNodeGraphRecycle : public Component {
public:
    static void Describe(Type<RunGraphBeforeNodeGraphRecycle>& type);

    /// Cancelled when the graph fails, is started again or goes away.
    Task<> RunGraphAsync();

private:
    void OnDestroyed() override;

    Ref<GraphOwner> _graphOwner;

    std::optional<CompletionSource<>> _taskCompletionSource;
};

}  // namespace VEK::Pelora
