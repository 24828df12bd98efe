#pragma once

#include "app/api/Pelora.h"
#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

class ConversationActor;

/// Shows actors' models on the spots of a view. A model takes the layer of its spot.
class ConversationActorView : public Component {
public:
    using Actors = std::vector<Ref<ConversationActor>>;

    static void Describe(Type<ConversationActorView>& type);

    /// One after the other. It ends early when the actors are disposed or replaced meanwhile.
    Task<> InitializeActorsAsync(Actors actors);
    /// A failure is logged.
    Task<> InitializeActorsInBackground(Actors actors);
    /// Switches their models off, and keeps them for the next time.
    void DisposeActors();
    /// Throws when there is no such spot.
    void SetActorSpot(const Ref<ConversationActor>& actor, int spotIndex);
    /// Empty when there is no such spot.
    Ref<SceneObject> GetSpotTransform(int spotIndex) const;

private:
    Task<> InitializeActorAsync(Ref<ConversationActor> actor, RunTicket setUp);

    std::vector<Ref<SceneObject>> _spots;
    Actors _actors;
    std::map<std::string, Ref<SceneObject>> _models;  ///< by GUID
    RunCounter _setUps;
};

}  // namespace VEK::Pelora
