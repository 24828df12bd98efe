/*
 * Drives the dialog in which the player picks a server, from opening it to the address book that
 * it resolves with. Ask opens the dialog and hands back a task that stays open until a choice is
 * accepted, so the test can type and click in between.
 */
#include <gmock/gmock.h>

#include "engine/assets/BundleFormat.h"
#include "engine/ui/TextInput.h"
#include "net/gateway/ServerSelectionDialog.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/game/GameTest.h"

namespace VEK::Pelora {
namespace {

class ServerChoice : public Testing::GameTest {
protected:
    Task<Owned<ServerUrlAddressBook>> Ask() {
        const auto dialog = Await(Toolbox::Get<IUiServiceNew>()->CreateViewAsync<ServerSelectionDialog>(
            GuidOf("ui/dialogs/serverSelection")));
        dialog->Show();
        RunFor(1);
        return dialog->SelectServerUrlAddressBookAsync();
    }

    Ref<TextInput> Port() { return hands.Find("Port")->GetComponent<TextInput>(); }
};

TEST_F(ServerChoice, ACustomAddressNeedsANumberForItsPortAndIsRemembered) {
    EnterGame();
    const auto choice = Ask();
    Photograph("server-choice");
    Port()->SetText("eighty");
    hands.Click("Custom");
    RunFor(1);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("eighty"));
    // The refused port leaves the same task pending, and the 9000 typed next answers it.
    EXPECT_FALSE(choice.IsCompleted());

    Port()->SetText("9000");
    hands.Click("Custom");
    EXPECT_EQ(Await(choice)->HostUrl(), "ws://127.0.0.1:9000/master/client");

    Await(Toolbox::Get<IUiServiceNew>()->CloseAllAsync());
    const auto second = Ask();
    // This dialog is a new one, so its port must come from what the first choice kept.
    EXPECT_EQ(Port()->Text(), "9000");
    hands.Click("Staging");
    EXPECT_EQ(Await(second)->HostUrl(), "ws://127.0.0.1:8080/staging/client");
}

}  // namespace
}  // namespace VEK::Pelora
