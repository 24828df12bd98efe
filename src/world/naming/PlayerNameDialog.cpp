/*
 * Runs the name entry from typing to the accepted name. Each edit withdraws the previous approval
 * and schedules a delayed check, whose answer decides whether the confirm button can be pressed.
 * Confirming runs an optional graph and then asks the server to change the name. An accepted
 * change stores the name and completes the task from GetPlayerNameAsync, on which
 * PlayerCustomizeInitializer waits during start-up.
 */
#include "world/naming/PlayerNameDialog.h"

#include "app/api/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "net/api/ISendNetworkMessage.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/ILocalizationService.h"
#include "world/naming/NameMessages.h"

namespace VEK::Pelora {

void PlayerNameDialog::StatusCodeLocalization::Describe(Type<StatusCodeLocalization>& type) {
    type.Field("StatusCode", &StatusCodeLocalization::StatusCode)
        .Field("LocalizationKey", &StatusCodeLocalization::LocalizationKey);
}

// InvokeChangeName goes straight to TryChangeName, so using this operation skips the confirm
// graph.
void PlayerNameDialog::Describe(Type<PlayerNameDialog>& type) {
    type.Field("_statusBadMaterial", &PlayerNameDialog::_statusBadMaterial)
        .Field("_statusGoodMaterial", &PlayerNameDialog::_statusGoodMaterial)
        .Field("_statusText", &PlayerNameDialog::_statusText)
        .Field("_checkStatusAfterSeconds", &PlayerNameDialog::_checkStatusAfterSeconds)
        .Field("_statusCodeLocalizations", &PlayerNameDialog::_statusCodeLocalizations)
        .Field("_defaultErrorKey", &PlayerNameDialog::_defaultErrorKey)
        .Field("_goodNameKey", &PlayerNameDialog::_goodNameKey)
        .Field("_invalidNameFloatingKey", &PlayerNameDialog::_invalidNameFloatingKey)
        .Field("_playerNameInputField", &PlayerNameDialog::_playerNameInputField)
        .Field("_button", &PlayerNameDialog::_button)
        .Field("_errorButton", &PlayerNameDialog::_errorButton)
        .Field("_chooseNameText", &PlayerNameDialog::_chooseNameText)
        .Field("_graphToRunOnConfirm", &PlayerNameDialog::_graphToRunOnConfirm)
        .Operation("InvokeChangeName", &PlayerNameDialog::InvokeChangeName);
}

void PlayerNameDialog::OnCreated() {
    _playerNameInputField->changed.Add({this, &PlayerNameDialog::OnValueChanged});
    _playerNameInputField->editEnded.Add({this, &PlayerNameDialog::OnEndEdit});
    _button->clicked.Add({this, &PlayerNameDialog::OnConfirmClicked});
    _errorButton->clicked.Add({this, &PlayerNameDialog::OnErrorButtonClick});
    // Nothing has been checked yet, so the dialog starts without approval and shows the prompt in
    // place of the confirm button.
    SetButtonValid(false);
    SetButtonVisible(false);
}

// Every call replaces the completion source, so a confirmed name goes to the latest caller. Call
// it before the player can confirm, because TryChangeName completes just the source it finds at
// that moment.
Task<std::string> PlayerNameDialog::GetPlayerNameAsync() {
    return _taskCompletionSource.emplace().GetTask();
}

void PlayerNameDialog::SetButtonValid(bool valid) {
    _errorButton->GetSceneObject()->SetActive(!valid);
    _button->SetInteractable(valid);
}

// The prompt and the confirm button take turns: one is shown while the other is hidden.
void PlayerNameDialog::SetButtonVisible(bool visible) {
    _button->GetSceneObject()->SetActive(visible);
    _chooseNameText->GetSceneObject()->SetActive(!visible);
    if (!visible) _statusText->SetText("");
}

void PlayerNameDialog::OnValueChanged(const std::string& value) {
    // Restarting the wait joins quick edits into one check. With a delay of 1 second, edits at 0,
    // 0.4 and 0.8 lead to a check at 1.8.
    _scheduleNameCheckRoutine.Abort();
    _scheduleNameCheckRoutine = StartRoutine(ScheduleCheck());
    SetButtonVisible(!value.empty());
    // An approval belongs to the text that was checked, so any edit takes it back.
    SetButtonValid(false);
    _statusText->SetText("");
}

Task<> PlayerNameDialog::ScheduleCheck() {
    co_await WaitSeconds(_checkStatusAfterSeconds);
    // Clearing the field also schedules a check, and this keeps an empty name from being sent by
    // it.
    if (!_playerNameInputField->Text().empty()) CheckPlayerName();
}

Task<> PlayerNameDialog::CheckPlayerName() {
    // Stays empty when the server accepts the name. A NetworkException counts as a refusal with
    // its status code, while any other exception is logged and leaves the status and buttons as
    // they were.
    std::optional<StatusCode> refusal;
    try {
        co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(
            CheckPlayerNameMessage::Create(_playerNameInputField->Text()));
    } catch (const NetworkException& error) {
        refusal = error.CodeOfStatus();
    } catch (...) {
        Log::Exception<PlayerNameDialog>();
        co_return;
    }
    if (IsDestroyed()) co_return;  // the name was confirmed meanwhile
    SetButtonValid(!refusal);
    _statusText->SetText(refusal ? GetErrorText(*refusal) : Toolbox::Get<ILocalizationService>()->Text(_goodNameKey));
    _statusText->SetStyle(refusal ? _statusBadMaterial : _statusGoodMaterial);
}

// The loop does not stop at a match, so the last entry for a status wins. A status without an
// entry gets the default text.
std::string PlayerNameDialog::GetErrorText(StatusCode status) const {
    Ref<LocalizationKey> key = _defaultErrorKey;
    for (const StatusCodeLocalization& entry : _statusCodeLocalizations) {
        if (entry.StatusCode == status) key = entry.LocalizationKey;
    }
    return Toolbox::Get<ILocalizationService>()->Text(key);
}

void PlayerNameDialog::OnConfirmClicked() {
    // Blocks a second press while the graph or the request is running.
    _button->SetInteractable(false);
    if (!_graphToRunOnConfirm) return InvokeChangeName();
    // Stopped first, so that a run left from an earlier press does not overlap the new one.
    _graphToRunOnConfirm->StopBehaviour();
    _graphToRunOnConfirm->StartBehaviour({this, &PlayerNameDialog::OnGraphFinished});
}

void PlayerNameDialog::OnGraphFinished(bool didSucceed) {
    // A graph that ends in failure sends no request.
    if (didSucceed) TryChangeName();
}

Task<> PlayerNameDialog::TryChangeName() {
    try {
        const auto reply = co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(
            ChangePlayerNameMessage::Create(_playerNameInputField->Text()));
        // The name in the reply is used, not the typed one, so the server has the last word on its
        // form.
        Toolbox::Get<IPlayerService>()->SetPlayerName(reply.name());
        // The source is taken out of the member before it is completed, so a later change finds
        // none and cannot complete the same task twice.
        if (const auto request = std::exchange(_taskCompletionSource, std::nullopt)) request->SetResult(reply.name());
    } catch (const NetworkException& error) {
        // The wait may outlast the dialog's widgets, so they are tested before use.
        if (_statusText) _statusText->SetText(GetErrorText(error.CodeOfStatus()));
    } catch (...) {
        Log::Exception<PlayerNameDialog>();
    }
    // Reached after success, refusal and logged errors alike, which lets the player try again.
    if (_button) _button->SetInteractable(true);
}

void PlayerNameDialog::OnErrorButtonClick() {
    Toolbox::Get<IFloatingTextService>()->ShowInConversation(
        Toolbox::Get<ILocalizationService>()->Text(_invalidNameFloatingKey), _errorButton->Position(),
        _errorButton->GetSceneObject());
}

void PlayerCustomizeInitializer::Describe(Type<PlayerCustomizeInitializer>& type) {
    type.Field("_playerNameDialog", &PlayerCustomizeInitializer::_playerNameDialog);
}

// Returns an empty string on success and the exception's text on failure. The name is set here
// again, although TryChangeName has already set it before completing the task.
Task<std::string> PlayerCustomizeInitializer::InitializeAsync() {
    try {
        std::string name = co_await _playerNameDialog->GetPlayerNameAsync();
        Toolbox::Get<IPlayerService>()->SetPlayerName(std::move(name));
    } catch (const std::exception& error) {
        co_return error.what();
    }
    co_return "";
}

void RegisterNamingTypes(TypeRegistry& types) {
    types.Add<PlayerNameDialog, PlayerCustomizeInitializer>();
}

}  // namespace VEK::Pelora
