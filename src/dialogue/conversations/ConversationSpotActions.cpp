/*
 * Provides the actions that an interactable spot can run: start a conversation, open a merchant
 * dialog, or place an object. A shared base starts the work as a coroutine, returns to the caller
 * at once and logs whatever fails. The concrete classes supply the work through RunAsync, and
 * their fields are filled from content through Describe. The classes are local to this file, so
 * the registration function at the end is what makes them known outside.
 */
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/MerchantBalancingAsset.h"
#include "dialogue/api/IConversationService.h"
#include "dialogue/conversations/ConversationTypes.h"
#include "engine/entities/EntityRuntime.h"
#include "engine/graphs/StateMachine.h"
#include "farming/api/AMonoInteractableSpotAction.h"
#include "farming/api/MerchantDialog.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {
namespace {

/// An action that can always run, and whose work goes on in the background.
class ABackgroundSpotAction : public AMonoInteractableSpotAction {
public:
    ActionExecutionState GetExecutionState() override { return ActionExecutionState::Executable; }
    // The returned task is dropped, so nobody could receive an exception from it; RunAndLogAsync
    // therefore catches everything itself.
    void Execute() final { RunAndLogAsync(); }

private:
    virtual Task<> RunAsync() = 0;

    Task<> RunAndLogAsync() {
        try {
            // The call stands inside the try as well as the await, because some overrides are no
            // coroutines and can throw before they return a task.
            co_await RunAsync();
        } catch (...) {
            Log::Exception<AMonoInteractableSpotAction>(std::current_exception(), this);
        }
    }
};

class MonoInteractableSpotConversationAction : public ABackgroundSpotAction {
public:
    static void Describe(Type<MonoInteractableSpotConversationAction>& type) {
        // The base named here is AMonoInteractableSpotAction, as the class in between has no
        // fields and no description of its own.
        type.Base<AMonoInteractableSpotAction>().Field("_conversation",
                                                       &MonoInteractableSpotConversationAction::_conversation);
    }

    std::string _conversation;

private:
    // A hook for subclasses. It takes no argument, so the success flag of the conversation does
    // not reach it.
    virtual void OnConversationEnded() {}

    Task<> RunAsync() override {
        DeselectSelectedSpot(*DefaultWorld());
        // This is no coroutine: it hands on the service's task, which RunAndLogAsync then awaits.
        return Toolbox::Get<IConversationService>()->StartConversationAsync(
            _conversation, {this, &MonoInteractableSpotConversationAction::OnConversationEnded});
    }
};

/// Restarts a state machine when the conversation ends, in whatever way.
class MonoInteractableSpotConversationWithCallbackAction : public MonoInteractableSpotConversationAction {
public:
    static void Describe(Type<MonoInteractableSpotConversationWithCallbackAction>& type) {
        type.Base<MonoInteractableSpotConversationAction>().Field(
            "_fsmOwner", &MonoInteractableSpotConversationWithCallbackAction::_fsmOwner);
    }

    Ref<StateMachineOwner> _fsmOwner;

private:
    void OnConversationEnded() override {
        // The owner is optional; without one the end of the conversation has no further effect.
        if (_fsmOwner) _fsmOwner->RestartBehaviour();
    }
};

class MonoInteractableSpotMerchantAction : public ABackgroundSpotAction {
public:
    static void Describe(Type<MonoInteractableSpotMerchantAction>& type) {
        type.Base<AMonoInteractableSpotAction>()
            .Field("_merchantBalancingAssetGuid", &MonoInteractableSpotMerchantAction::_merchantBalancingAssetGuid)
            .Field("_merchantDialogRef", &MonoInteractableSpotMerchantAction::_merchantDialogRef);
    }

    std::string _merchantBalancingAssetGuid;
    std::string _merchantDialogRef;

private:
    Task<> RunAsync() override {
        DeselectSelectedSpot(*DefaultWorld());
        return OpenMerchantDialogAsync(_merchantBalancingAssetGuid);
    }

    // The guid is a copy held by the coroutine, so it stays valid for the error text after the
    // load.
    Task<> OpenMerchantDialogAsync(std::string merchantBalancingAssetGuid) {
        const auto merchant =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<Balancing::MerchantBalancingAsset>(
                merchantBalancingAssetGuid);
        // The throw ends up in the log through RunAndLogAsync, and no dialog is created for a
        // merchant that could not be loaded.
        if (!merchant)
            throw MissingObjectError(Name() + " could not load MerchantBalancingAsset with guid " +
                                     merchantBalancingAssetGuid);
        const auto dialog = co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<MerchantDialog>(_merchantDialogRef);
        dialog->Show(merchant->Id());
    }
};

/// Places a new copy of a template under its object each time.
class MonoInteractableSpotInstantiateAction : public ABackgroundSpotAction {
public:
    static void Describe(Type<MonoInteractableSpotInstantiateAction>& type) {
        type.Base<AMonoInteractableSpotAction>().Field("_template", &MonoInteractableSpotInstantiateAction::_template);
    }

    std::string _template;

private:
    Task<> RunAsync() override {
        const auto pattern = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_template);
        // The object can be destroyed while the template loads, and then there is no parent left
        // to place the copy under.
        if (!IsDestroyed()) pattern->Instantiate(GetSceneObject());
    }
};

}  // namespace

// ABackgroundSpotAction is left out because it is abstract and cannot be created.
void RegisterConversationSpotActions(TypeRegistry& types) {
    types.Add<MonoInteractableSpotConversationAction, MonoInteractableSpotConversationWithCallbackAction,
              MonoInteractableSpotMerchantAction, MonoInteractableSpotInstantiateAction>();
}

}  // namespace VEK::Pelora
