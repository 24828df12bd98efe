/*
 * Ends destinations that have been reached and keeps markers in step with those that remain. The
 * state record remembers which marker belongs to an entity, and it outlives the entity so that the
 * marker can still be released.
 */
#include "world/destinations/DestinationSystems.h"

#include "app/api/Toolbox.h"
#include "engine/entities/TransformRecords.h"
#include "world/destinations/DestinationPointerService.h"
#include "world/movement/MovementRecords.h"

namespace VEK::Pelora {

void DestinationSystem::OnUpdate() {
    With<>().Each([&](Entity entity, const Translation& translation, const Destination& destination) {
        const float distance = glm::distance(translation.Value, destination.Position);
        // The remaining stopping distance counts as already covered: 12 away with 8 remaining
        // leaves 4, which is within kNear. A negative one counts as 0.
        if (distance - std::max(destination.RemainingStoppingDistance, 0.0f) <= kNear) {
            World().AtEndOfSimulation().Remove<Destination>(entity);
        }
    });
}

void DestinationPointerSpawnSystem::OnUpdate() {
    using State = DestinationPointerSpawnSystemState;
    const auto pointers = [] { return Toolbox::Get<IDestinationPointerService>(); };

    With<DestinationPointerOwnerTag>().Without<State>().Each([&](Entity entity, const Destination& destination) {
        const int id =
            destination.ShouldDisplayTarget ? pointers()->CreatePointer(destination.Position) : State::kNoPointer;
        // Added even when no marker is wanted, so the entity is not picked again on every update.
        // Releasing kNoPointer is harmless, as ids start at 0.
        PostUpdateCommands().Add(entity, State{id});
    });

    // Markers live in the persistent scene, so those of a destroyed or cached owner have to go too.
    const auto release = [&](Entity entity, const State& state) {
        pointers()->DestroyPointer(state.PointerId);
        PostUpdateCommands().Remove<State>(entity);
    };
    With<>().Without<Destination>().Each(release);
    With<Disabled>().IncludingDisabled().Each(release);

    With<>().Changed<Destination>().Each([&](const Destination& destination, const State& state) {
        // This also restarts the marker's fade-in from transparent.
        pointers()->UpdatePointer(state.PointerId, destination.Position);
    });
}

}  // namespace VEK::Pelora
