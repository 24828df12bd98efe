/*
 * Declares the dialog that hands a chosen server address book to an awaiting caller. The caller
 * runs Show, awaits the selection and finally closes the dialog. The buttons and the awaiting task
 * meet only in _selectedAddressBook.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "net/gateway/AddressBooks.h"
#include "presentation/api/AUiViewNew.h"

namespace VEK::Pelora {

/// Lets a tester pick the game server and skip the openings or the tutorial. The game itself never opens it.
class ServerSelectionDialog final : public AUiViewNew {
public:
    // The pause between two looks at the selection, so a click is noticed about 50 ms later at
    // worst, frame timing aside.
    static constexpr int kDefaultWaitMs = 50;
    static constexpr const char* kHostKey = "CustomDebugHostKey";
    static constexpr const char* kPortKey = "CustomDebugPostKey";  // testers' stores have this spelling
    static constexpr const char* kEndpointKey = "CustomDebugEndpointKey";

    static void Describe(Type<ServerSelectionDialog>& type);

    void Show();
    // Completes only once a book is selected; there is no result for a dialog left without a
    // choice.
    Task<Owned<ServerUrlAddressBook>> SelectServerUrlAddressBookAsync();
    // Being public, this lets other code choose without a click. A null book counts as no choice
    // and leaves the wait running.
    void SelectServerUrl(Owned<ServerUrlAddressBook> urlAddressBook) {
        _selectedAddressBook = std::move(urlAddressBook);
    }
    Task<> OnClose() override;

private:
    using Handlers = std::vector<std::pair<Ref<Button>, Callback<>>>;

    Handlers ButtonHandlers();
    void OnButtonMasterClick() { SelectServerUrl(Owned(_serverUrlAddressBookMaster)); }
    void OnButtonStagingClick() { SelectServerUrl(Owned(_serverUrlAddressBookStaging)); }
    void OnButtonDevelopClick() { SelectServerUrl(Owned(_serverUrlAddressBookDevelop)); }
    void OnButtonCustomClick() { CreateCustomServerUrl(); }
    void OnButtonClearPreferencesClick();
    void OnSkipSceneOpeningChanged(bool isOn);
    void OnSkipTutorialChanged(bool isOn);
    void CreateCustomServerUrl();

    Ref<ServerUrlAddressBook> _serverUrlAddressBookMaster;
    Ref<ServerUrlAddressBook> _serverUrlAddressBookStaging;
    Ref<ServerUrlAddressBook> _serverUrlAddressBookDevelop;
    Ref<Button> _buttonMaster;
    Ref<Button> _buttonStaging;
    Ref<Button> _buttonDevelop;
    Ref<Button> _buttonCustom;
    Ref<TextInput> _hostInput;
    Ref<TextInput> _portInput;
    Ref<TextInput> _endpointInput;
    Ref<Button> _buttonClearPreferences;
    Ref<Toggle> _skipSceneOpening;
    Ref<Toggle> _skipTutorial;
    // Empty until a choice is made. A later choice replaces an earlier one that the polling task
    // has not yet picked up.
    Owned<ServerUrlAddressBook> _selectedAddressBook;
};

}  // namespace VEK::Pelora
