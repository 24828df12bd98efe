#pragma once

#include "app/api/Pelora.h"
#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// Returns a copy to the pool of its template when it is deactivated, though never within that frame.
class RecycleOnDisable : public Component {
public:
    static void Describe(Type<RecycleOnDisable>& type);

    static void RecycleInstance(const Ref<SceneObject>& templateObject, const Ref<SceneObject>& instance);

    /// The copy has a new user, so a return that is still waiting is dropped.
    void CancelReturn() { _returns.Invalidate(); }

private:
    void OnEnabled() override { CancelReturn(); }
    void OnDisabled() override;
    void OnDestroyed() override { CancelReturn(); }
    Task<> ReturnAsync();

    std::string _templateRef;
    bool _shouldRunOnDisable = true;
    RunCounter _returns;
};

}  // namespace VEK::Pelora
