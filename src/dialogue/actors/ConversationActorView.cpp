/*
 * Loads actors' models, places them on the view's spots and switches them off again. Models are
 * instantiated once per GUID under this component and kept, so a later conversation with the same
 * actor only reactivates its model. Each set-up holds a ticket from a shared counter; a newer
 * set-up or DisposeActors makes it stale, and the coroutines test it after waiting before they
 * touch anything.
 */
#include "dialogue/api/ConversationActorView.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "dialogue/api/ConversationActor.h"

namespace VEK::Pelora {
namespace {

void SetLayerOfTree(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const Owned<SceneObject>& child : object.ChildrenInPlace()) SetLayerOfTree(*child, layer);
}

}  // namespace

void ConversationActorView::Describe(Type<ConversationActorView>& type) {
    type.Field("_spots", &ConversationActorView::_spots).Shorthand("_spots");
}

Task<> ConversationActorView::InitializeActorsAsync(Actors actors) {
    const RunTicket setUp = _setUps.Begin();
    // Stored before the first wait, so that DisposeActors also reaches the actors of a set-up that
    // is still under way.
    _actors = actors;
    for (int i = 0; i < std::ssize(actors); ++i) {
        co_await InitializeActorAsync(actors[i], setUp);
        if (!_setUps.IsCurrent(setUp)) co_return;
        // Comes after the initialization because placing needs the model. An actor with spot -1
        // takes its index: at index 2 it goes to spot 2, while one with spot 0 goes to spot 0
        // whatever its index.
        SetActorSpot(actors[i], actors[i]->SpotOr(i));
    }
}

Task<> ConversationActorView::InitializeActorsInBackground(Actors actors) {
    try {
        co_await InitializeActorsAsync(std::move(actors));
    } catch (...) {
        Log::Exception<ConversationActorView>();
    }
}

Task<> ConversationActorView::InitializeActorAsync(Ref<ConversationActor> actor, RunTicket setUp) {
    // A model kept from an earlier view was switched off by DisposeActors, so it is switched on
    // and returned to Idle; ready listeners are not raised on this path.
    if (actor->IsInitialized()) {
        actor->Model()->SetActive(true);
        actor->SetState(ActorStateType::Idle);
        co_return;
    }
    const std::string guid = actor->ModelGuid();
    // The lookup adds an empty entry for a new GUID, so one test covers a model never loaded and
    // one that has since been destroyed.
    if (!_models[guid]) {
        const auto pattern = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(guid);
        if (!_setUps.IsCurrent(setUp) || IsDestroyed()) co_return;
        _models[guid] = pattern->Instantiate(GetSceneObject());
    }
    const Ref<SceneObject> model = _models[guid];
    model->SetName(actor->Name());
    model->SetActive(true);
    actor->Initialize(model);
}

// Resets each actor to the default spot, so start spots have to be assigned after this call, not
// before. The actors themselves stay initialized. One whose loading was cut short may have no
// model yet, hence the test.
void ConversationActorView::DisposeActors() {
    _setUps.Invalidate();
    for (const Ref<ConversationActor>& actor : std::exchange(_actors, {})) {
        if (!actor) continue;
        actor->SetActorSpot(ConversationActor::kDefaultActorSpot);
        if (actor->Model()) actor->Model()->SetActive(false);
    }
}

void ConversationActorView::SetActorSpot(const Ref<ConversationActor>& actor, int spotIndex) {
    const Ref<SceneObject> spot = GetSpotTransform(spotIndex);
    if (!spot) throw std::out_of_range("The view has no actor spot " + std::to_string(spotIndex));
    SceneObject& model = *actor->Model();
    // The local placement is cleared after the change of parent, so the model ends up exactly at
    // the spot with the spot's rotation and scale.
    model.SetParent(spot, Keep::LocalPlacement);
    model.SetLocalPosition({});
    model.SetLocalRotation({});
    model.SetLocalScale(Vector3(1));
    SetLayerOfTree(model, spot->Layer());
}

Ref<SceneObject> ConversationActorView::GetSpotTransform(int spotIndex) const {
    return spotIndex >= 0 && spotIndex < std::ssize(_spots) ? _spots[spotIndex] : nullptr;
}

}  // namespace VEK::Pelora
