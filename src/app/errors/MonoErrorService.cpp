/*
 * Shows an error and waits for a press on its button. AskAsync and ShowFatalErrorAsync both go
 * through AttemptToDisplayOnPrettyUi, which first tries the regular dialog with localized texts
 * and, if anything there throws, a fallback made from a template that the service refers to. Both
 * dialogs report the press through ActionPressedAwaiter, whose flag is polled. In a headless run
 * nothing is shown: the client is told to quit and the caller never resumes.
 */
#include "app/errors/MonoErrorService.h"

#include "app/api/LaunchOptions.h"
#include "app/api/Toolbox.h"
#include "app/errors/MonoFallbackErrorDialog.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Application.h"
#include "engine/core/ScopeExit.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/api/MessageDialog.h"

namespace VEK::Pelora {

namespace {

// The pause between two looks, so a press is noticed up to about 50 ms late.
constexpr int kLookMilliseconds = 50;
constexpr int kForeverMilliseconds = 100000;

}  // namespace

// Turns a button callback into something a coroutine can wait for. Each caller keeps one in a
// local for the whole wait, as the button calls into it.
class MonoErrorService::ActionPressedAwaiter : public Object {
public:
    void OnActionPressed() { didPressAction = true; }

    /// False when the dialog went away without a press.
    Task<bool> AwaitActionAsync(Callback<bool()> isStillShown) const {
        while (!didPressAction && isStillShown()) co_await Delay(kLookMilliseconds);
        // Returns the flag and not a plain false, because a press may itself close the dialog and
        // end the loop that way.
        co_return didPressAction;
    }

private:
    bool didPressAction = false;
};

Task<std::string> MonoErrorService::LoadTextAsync(std::string keyGuid, FormatArguments args) {
    // No key means no text; GetCustomErrorMessage relies on this for types without an explanation.
    if (keyGuid.empty()) co_return "";
    const auto key =
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<LocalizationKey>(keyGuid, LoadMode::Async);
    co_return args.empty() ? Toolbox::Get<ILocalizationService>()->Text(key)
                           : Toolbox::Get<ILocalizationService>()->Text(key, args);
}

void MonoErrorService::Describe(Type<MonoErrorService>& type) {
    type.Field("_messageDialogRef", &MonoErrorService::_messageDialogRef)
        .Field("_errorTitleLocaKeyRef", &MonoErrorService::_errorTitleLocaKeyRef)
        .Field("_exitLocaKeyRef", &MonoErrorService::_exitLocaKeyRef)
        .Field("_retryLocaKeyRef", &MonoErrorService::_retryLocaKeyRef)
        .Field("_reconnectLocaKeyRef", &MonoErrorService::_reconnectLocaKeyRef)
        .Field("_acceptLocaKeyRef", &MonoErrorService::_acceptLocaKeyRef)
        .Field("_createNewAccountLocaKeyRef", &MonoErrorService::_createNewAccountLocaKeyRef)
        .Field("_accountNotFoundTitleLocaKeyRef", &MonoErrorService::_accountNotFoundTitleLocaKeyRef)
        .Field("_accountNotFoundDescLocaKeyRef", &MonoErrorService::_accountNotFoundDescLocaKeyRef)
        .Field("_connectionLostLocaKeyRef", &MonoErrorService::_connectionLostLocaKeyRef)
        .Field("_clientVersionOutdatedLocaKeyRef", &MonoErrorService::_clientVersionOutdatedLocaKeyRef)
        .Field("_assetVersionOutdatedLocaKeyRef", &MonoErrorService::_assetVersionOutdatedLocaKeyRef)
        .Field("_serverInMaintenanceTitleLocaKeyRef", &MonoErrorService::_serverInMaintenanceTitleLocaKeyRef)
        .Field("_serverInMaintenanceDescLocaKeyRef", &MonoErrorService::_serverInMaintenanceDescLocaKeyRef)
        .Field("_fallbackTemplate", &MonoErrorService::_fallbackTemplate);
}

// True after a press; false when both dialogs failed or the fallback was destroyed unpressed.
Task<bool> MonoErrorService::AskAsync(ErrorDialogProperties properties) {
    if (Global<LaunchOptions>().isHeadless) co_await EndUnansweredAsync(": " + properties.Message);
    co_return co_await AttemptToDisplayOnPrettyUi(std::move(properties.Message), true, properties.ErrorTextType);
}

Task<> MonoErrorService::ShowFatalErrorAsync(std::string text) {
    if (Global<LaunchOptions>().isHeadless) co_await EndUnansweredAsync(".");  // the failure is logged already
    // The false asks the dialog not to close on the press, since the client ends right after it.
    if (co_await AttemptToDisplayOnPrettyUi(std::move(text), false, ErrorType::Exit)) ExitApplication();
}

void MonoErrorService::ExitApplication() {
    Application::Get().Quit(1);
}

Task<bool> MonoErrorService::AttemptToDisplayOnPrettyUi(std::string message, bool shouldCloseOnPress,
                                                        ErrorType errorTextType) {
    try {
        MessageDialogProperties properties{.ShouldCloseOnPress = shouldCloseOnPress};
        properties.Title = co_await GetErrorTitle(errorTextType);
        const std::string explanation = co_await GetCustomErrorMessage(errorTextType);
        // A localized explanation takes the main place and moves the raw message below it; without
        // one the message itself is the content. The message is copied, as the fallback still
        // needs it if a later step throws.
        properties.Content = explanation.empty() ? message : explanation;
        properties.UnderContent = explanation.empty() ? "" : message;
        properties.ButtonText = co_await LoadTextAsync(GetButtonLocaKeyRef(errorTextType));
        // Returns only after a press, hence the plain true.
        co_await ShowUntilPressedAsync(std::move(properties));
        co_return true;
    } catch (...) {
        // Most likely a consequence of the error being shown, so it is not reported on top of it.
    }
    // Stands after the first handler and not in it, because co_await is not allowed inside a catch
    // block.
    try {
        co_return co_await AttemptToCreateCustomUi(message, errorTextType);
    } catch (...) {
        Log::Exception<MonoErrorService>();
        co_return false;
    }
}

Task<> MonoErrorService::EndUnansweredAsync(std::string ending) {
    // Said to the person at the terminal, in words and once.
    LogError("Nobody can answer this without a window, so the client ends" + ending);
    ExitApplication();
    while (true) co_await Delay(kForeverMilliseconds);  // nothing that waited for the answer may go on meanwhile
}

Task<> MonoErrorService::ShowUntilPressedAsync(MessageDialogProperties properties) {
    const Ref<IUiServiceNew> views = Toolbox::Get<IUiServiceNew>();
    // One awaiter serves all rounds of the loop, so a press that arrives between two dialogs still
    // counts.
    const auto awaiter = MakeOwned<ActionPressedAwaiter>();
    properties.OnButtonPressed = {awaiter.Get(), &ActionPressedAwaiter::OnActionPressed};
    while (true) {
        const Ref<MessageDialog> dialog = co_await views->CreateViewAsync<MessageDialog>(_messageDialogRef);
        // Not moved, because a later round may show the same properties again.
        dialog->Show(properties);
        // Existing and being active is not enough: the object may by then show something else
        // under another Id, so the Id from the time of showing is compared too.
        const auto isStillShown = [dialog, id = dialog->InstanceInfo().Id] {
            return dialog && dialog->GetSceneObject()->IsActiveSelf() && dialog->InstanceInfo().Id == id;
        };
        if (co_await awaiter->AwaitActionAsync(isStillShown)) co_return;
        // Replaced or closed, which is no answer: the question comes back when the way is free.
        while (views->IsViewActive(_messageDialogRef) || Scenes::Get().FindComponent<MessageDialog>())
            co_await Delay(kLookMilliseconds);
    }
}

Task<bool> MonoErrorService::AttemptToCreateCustomUi(std::string message, ErrorType errorTextType) {
    // Searched before the fallback is created, so the fallback's own canvas is not among those
    // switched off.
    std::vector<Ref<Canvas>> switchedOff = Scenes::Get().FindComponents<Canvas>();
    // Canvases that were off already are left out, so the restore does not switch them on.
    std::erase_if(switchedOff, [](const Ref<Canvas>& canvas) { return !canvas->IsEnabled(); });
    Ref<SceneObject> instance;
    // Declared after the variables it refers to, so it runs while they still exist, and before the
    // first canvas is switched off, so a throw in any later step still restores them. A canvas
    // destroyed meanwhile is skipped.
    const ScopeExit restore([&] {
        if (instance) instance->Destroy();
        for (const Ref<Canvas>& canvas : switchedOff) {
            if (canvas) canvas->SetEnabled(true);
        }
    });
    for (const Ref<Canvas>& canvas : switchedOff) canvas->SetEnabled(false);

    instance = _fallbackTemplate->GetSceneObject()->Instantiate();
    // Lets the question survive a scene change while it waits.
    Scenes::Get().KeepAcrossLoads(instance);
    const Ref<MonoFallbackErrorDialog> dialog = instance->GetComponent<MonoFallbackErrorDialog>();
    dialog->SetMessage(std::move(message));
    // No localized caption is loaded here, since a failed load may be the very reason for this
    // dialog.
    dialog->SetButtonText(GetButtonString(errorTextType));
    dialog->Explain();
    instance->SetActive(true);
    const auto awaiter = MakeOwned<ActionPressedAwaiter>();
    dialog->AcceptButton()->clicked.Add({awaiter.Get(), &ActionPressedAwaiter::OnActionPressed});
    // Only the dialog's destruction ends this wait without a press; being hidden does not.
    co_return co_await awaiter->AwaitActionAsync([dialog] { return static_cast<bool>(dialog); });
}

// Types without a title of their own, such as Retry, share the general one.
Task<std::string> MonoErrorService::GetErrorTitle(ErrorType errorTextType) const {
    switch (errorTextType) {
        case ErrorType::AccountNotFound: return LoadTextAsync(_accountNotFoundTitleLocaKeyRef);
        case ErrorType::Maintenance: return LoadTextAsync(_serverInMaintenanceTitleLocaKeyRef);
        default: return LoadTextAsync(_errorTitleLocaKeyRef);
    }
}

Task<std::string> MonoErrorService::GetCustomErrorMessage(ErrorType errorTextType) const {
    switch (errorTextType) {
        case ErrorType::Reconnect: return LoadTextAsync(_connectionLostLocaKeyRef);
        case ErrorType::AccountNotFound: return LoadTextAsync(_accountNotFoundDescLocaKeyRef);
        case ErrorType::ClientOutdated: return LoadTextAsync(_clientVersionOutdatedLocaKeyRef);
        case ErrorType::Maintenance: return LoadTextAsync(_serverInMaintenanceDescLocaKeyRef);
        case ErrorType::AssetsOutdated: return LoadTextAsync(_assetVersionOutdatedLocaKeyRef);
        // Gives an empty text, so the caller shows the raw message as the content.
        default: return LoadTextAsync("");
    }
}

const std::string& MonoErrorService::GetButtonLocaKeyRef(ErrorType errorTextType) const {
    switch (errorTextType) {
        case ErrorType::Retry: return _retryLocaKeyRef;
        case ErrorType::Reconnect: return _reconnectLocaKeyRef;
        case ErrorType::AccountNotFound: return _createNewAccountLocaKeyRef;
        case ErrorType::Exit:
        case ErrorType::ClientOutdated:
        case ErrorType::Maintenance:
        case ErrorType::AssetsOutdated: return _exitLocaKeyRef;
    }
    // Reached by any type that the switch does not list.
    return _acceptLocaKeyRef;
}

}  // namespace VEK::Pelora
