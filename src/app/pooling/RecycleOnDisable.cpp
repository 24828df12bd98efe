/*
 * Returns an object to its template's pool after it is disabled. The template is known by its
 * asset reference, so it is loaded first, and a ticket tells whether this return is still the
 * current one when the load ends.
 */
#include "app/api/RecycleOnDisable.h"

#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Clock.h"

namespace VEK::Pelora {

void RecycleOnDisable::Describe(Type<RecycleOnDisable>& type) {
    type.Field("_templateRef", &RecycleOnDisable::_templateRef)
        .Field("_shouldRunOnDisable", &RecycleOnDisable::_shouldRunOnDisable);
}

void RecycleOnDisable::RecycleInstance(const Ref<SceneObject>& templateObject, const Ref<SceneObject>& instance) {
    Toolbox::Get<IPoolingService>()->RecycleObject(templateObject, instance);
}

void RecycleOnDisable::OnDisabled() {
    if (_shouldRunOnDisable) ReturnAsync();
}

Task<> RecycleOnDisable::ReturnAsync() {
    const RunTicket run = _returns.Begin();
    const int frame = Clock::FrameCount();
    try {
        const Ref<SceneObject> templateObject =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_templateRef, LoadMode::Async);
        // A load that ends in the same frame may still be inside the disabling call, so the move
        // to the pool waits for the end of the frame.
        if (_returns.IsCurrent(run) && Clock::FrameCount() == frame) co_await EndOfFrame();
        // Asked again, since the object may have been taken out or disabled anew during the wait.
        if (_returns.IsCurrent(run)) RecycleInstance(templateObject, GetSceneObject());
    } catch (...) {
        // `OnDisabled` does not await the task, so a failure has to be reported here.
        Log::Exception<RecycleOnDisable>(std::current_exception(), this);
    }
}

}  // namespace VEK::Pelora
