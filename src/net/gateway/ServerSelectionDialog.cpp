/*
 * Runs the dialog in which a server is picked by button or typed in by hand. Show resets the last
 * choice, subscribes the handlers and fills the inputs from the save store, so it has to come
 * before the wait for a selection. The click handlers store an address book in
 * _selectedAddressBook, and SelectServerUrlAddressBookAsync polls that member until it is set.
 */
#include "net/gateway/ServerSelectionDialog.h"
#include "app/api/ISaveService.h"
#include "app/api/Toolbox.h"
#include "engine/core/Strings.h"

namespace VEK::Pelora {

void ServerSelectionDialog::Describe(Type<ServerSelectionDialog>& type) {
    using T = ServerSelectionDialog;
    type.Base<AUiViewNew>()
        .Field("_serverUrlAddressBookMaster", &T::_serverUrlAddressBookMaster)
        .Field("_serverUrlAddressBookStaging", &T::_serverUrlAddressBookStaging)
        .Field("_serverUrlAddressBookDevelop", &T::_serverUrlAddressBookDevelop)
        .Field("_buttonMaster", &T::_buttonMaster)
        .Field("_buttonStaging", &T::_buttonStaging)
        .Field("_buttonDevelop", &T::_buttonDevelop)
        .Field("_buttonCustom", &T::_buttonCustom)
        .Field("_hostInput", &T::_hostInput)
        .Field("_portInput", &T::_portInput)
        .Field("_endpointInput", &T::_endpointInput)
        .Field("_buttonClearPreferences", &T::_buttonClearPreferences)
        .Field("_skipSceneOpening", &T::_skipSceneOpening)
        .Field("_skipTutorial", &T::_skipTutorial);
}

// Show subscribes from this list and OnClose unsubscribes from it, so a button added here is
// covered by both.
ServerSelectionDialog::Handlers ServerSelectionDialog::ButtonHandlers() {
    return {{_buttonMaster, {this, &ServerSelectionDialog::OnButtonMasterClick}},
            {_buttonStaging, {this, &ServerSelectionDialog::OnButtonStagingClick}},
            {_buttonDevelop, {this, &ServerSelectionDialog::OnButtonDevelopClick}},
            {_buttonCustom, {this, &ServerSelectionDialog::OnButtonCustomClick}},
            {_buttonClearPreferences, {this, &ServerSelectionDialog::OnButtonClearPreferencesClick}}};
}

void ServerSelectionDialog::Show() {
    // Without this reset, a dialog shown again would return the earlier choice at once.
    _selectedAddressBook = nullptr;
    for (const auto& [button, handler] : ButtonHandlers()) button->clicked.Add(handler);

    const auto save = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    _hostInput->SetText(save->GetString(kHostKey, "ws://127.0.0.1"));
    _portInput->SetText(std::to_string(save->GetInt(kPortKey, 8080)));
    _endpointInput->SetText(save->GetString(kEndpointKey, "/master/client"));
    _skipSceneOpening->changed.Add({this, &ServerSelectionDialog::OnSkipSceneOpeningChanged});
    _skipTutorial->changed.Add({this, &ServerSelectionDialog::OnSkipTutorialChanged});
    // The handlers store 1 or 0, so a value above 0 reads as on.
    _skipSceneOpening->SetOn(save->GetInt(keys->KeyForNeverShowSceneOpening()) > 0);
    _skipTutorial->SetOn(save->GetInt(keys->KeyForSkipTutorial()) > 0);
    GetSceneObject()->SetActive(true);
}

Task<Owned<ServerUrlAddressBook>> ServerSelectionDialog::SelectServerUrlAddressBookAsync() {
    while (!_selectedAddressBook) co_await Delay(kDefaultWaitMs);
    // Clearing the preferences also deletes both skip flags, and a toggle that is not touched
    // afterwards would not restore its own. Writing them again here makes the store agree with
    // what the dialog shows.
    OnSkipSceneOpeningChanged(_skipSceneOpening->IsOn());
    OnSkipTutorialChanged(_skipTutorial->IsOn());
    co_return _selectedAddressBook;
}

Task<> ServerSelectionDialog::OnClose() {
    for (const auto& [button, handler] : ButtonHandlers()) button->clicked.Remove(handler);
    return CompletedTask();
}

// A port that is no number throws before anything is stored or selected, so the earlier entries
// survive and the wait goes on. Spaces around the port are accepted: " 8080 " gives 8080.
void ServerSelectionDialog::CreateCustomServerUrl() {
    const std::optional<int> port = ParseInt(Trim(_portInput->Text()));
    if (!port) throw std::invalid_argument("Port value cannot be casted to number " + _portInput->Text());
    const auto save = Toolbox::Get<ISaveService>();
    // Saved before the selection, so that the next Show offers the same server again.
    save->SetString(kHostKey, _hostInput->Text());
    save->SetInt(kPortKey, *port);
    save->SetString(kEndpointKey, _endpointInput->Text());
    SelectServerUrl(ServerUrlAddressBook::Create(_hostInput->Text(), *port, _endpointInput->Text()));
}

void ServerSelectionDialog::OnButtonClearPreferencesClick() {
    // This empties the whole store, including the custom server entries, and not just the keys of
    // this dialog.
    Toolbox::Get<ISaveService>()->DeleteAll();
    _buttonClearPreferences->GetSceneObject()->SetActive(false);
}

void ServerSelectionDialog::OnSkipSceneOpeningChanged(bool isOn) {
    Toolbox::Get<ISaveService>()->SetInt(Toolbox::Get<ISaveKeyService>()->KeyForNeverShowSceneOpening(), isOn);
}

void ServerSelectionDialog::OnSkipTutorialChanged(bool isOn) {
    Toolbox::Get<ISaveService>()->SetInt(Toolbox::Get<ISaveKeyService>()->KeyForSkipTutorial(), isOn);
}

}  // namespace VEK::Pelora
