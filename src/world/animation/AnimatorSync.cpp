/*
 * Moves queued parameter changes from an entity's buffers into its animator on each update.
 */
#include "world/animation/AnimatorSync.h"

#include "engine/animation/Animator.h"

namespace VEK::Pelora {

void AnimatorECSSyncSystem::OnUpdate() {
    With<>().Each([](Animator& animator, RecordBuffer<AnimatorKeyValueIntFloatBufferElement>& floats,
                     RecordBuffer<AnimatorKeyValueIntBoolBufferElement>& bools,
                     RecordBuffer<AnimatorTriggerBufferElement>& triggers,
                     RecordBuffer<AnimatorKeyValueIntIntBufferElement>& integers) {
        // The exchange leaves the buffer empty before its entries are applied, so none is applied
        // twice. Entries go in queue order: of two with the same key, the later value stays.
        for (const auto& [key, value] : std::exchange(floats, {})) animator.SetFloat(key, value);
        for (const auto& [key, value] : std::exchange(bools, {})) animator.SetBool(key, value);
        for (const auto& [triggerId] : std::exchange(triggers, {})) animator.SetTrigger(triggerId);
        for (const auto& [key, value] : std::exchange(integers, {})) animator.SetInteger(key, value);
    });
}

}  // namespace VEK::Pelora
