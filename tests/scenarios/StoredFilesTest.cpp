#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/api/ISaveService.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/StorageNotices.h"
#include "engine/ui/Label.h"
#include "support/Environment.h"
#include "support/game/GameTest.h"

namespace VEK::Pelora {
namespace {

using testing::HasSubstr;
using StoredFiles = Testing::GameTest;

std::string Said(const std::string& part) {
    const Ref<SceneObject> shown = Testing::Hands::Find(part);
    return shown ? shown->GetComponent<Label>()->Text() : "";
}

// A player who only sees the window must learn that the earlier farm is kept, and how to bring it back.
TEST_F(StoredFiles, AFarmKeptAsideIsToldInTheWindowInThePlayersLanguage) {
    const auto locale = Testing::WithEnvironment("LC_ALL", "de_DE.UTF-8");
    StartClient();
    WaitFor("the account",
            [] { return Toolbox::Current() && Toolbox::Get<ISaveService>()->GetLong("ACCOUNT_PLAYER_ID") != 0; });
    const std::string data = Application::Get().dataFolder;
    StopRuntime();
    unlink((data + "/secrets.key").c_str());

    StartClient();
    WaitForText("Dein früherer Hof ist aufbewahrt");
    RunFor(0.5f);
    EXPECT_THAT(Said("MessageDialog/Description"),
                HasSubstr("Der frühere ist im Ordner " + data +
                          "/kept-preferences aufbewahrt. Um ihn zurückzuholen, "
                          "beende das Spiel, kopiere preferences.json von dort nach " +
                          data));
    EXPECT_THAT(Said("MessageDialog/Details"), HasSubstr(data + "/secrets.key is missing"));
    EXPECT_EQ(Said("MessageButton/Caption"), "OK");
    Photograph("kept-farm-german");
    Press("MessageButton");
    WaitForText("Willkommen in Pelora");
}

TEST_F(StoredFiles, SavingThatFailsIsToldOnceAndAgainWhenItWorks) {
    EnterGame();
    const auto save = Toolbox::Get<ISaveService>();
    const std::string file = Application::Get().dataFolder + "/preferences.json";
    const std::string before = *ReadFile(file);
    unlink(file.c_str());
    mkdir(file.c_str(), 0700);  // as a full disk would, this fails every write of the file
    for (int round = 0; round < 2; ++round) {
        save->SetInt("round", round);
        save->Save();
    }
    WaitForText("The game cannot be saved");
    RunFor(0.5f);
    EXPECT_THAT(Said("MessageDialog/Description"),
                HasSubstr("Nothing can be written to " + Application::Get().dataFolder + " on this computer"));
    Photograph("cannot-save");
    Press("MessageButton");
    RunFor(1);
    EXPECT_FALSE(Testing::Hands::Find("MessageButton")) << "told twice";
    EXPECT_THAT(TakeErrors(), HasSubstr(file));

    rmdir(file.c_str());
    save->Save();
    WaitForText("Saving works again");
    Press("MessageButton");
    EXPECT_EQ(save->GetInt("round"), 1);
    EXPECT_THAT(*ReadFile(file), HasSubstr("\"round\""));
    EXPECT_NE(*ReadFile(file), before);
}

// The dialog promises that the game keeps trying: a player who makes room and plays on must not depend on leaving the
// window for the account to reach the disk.
TEST_F(StoredFiles, OnceThereIsRoomAgainTheGameSavesWithoutBeingAsked) {
    EnterGame();
    const std::string file = Application::Get().dataFolder + "/preferences.json";
    unlink(file.c_str());
    mkdir(file.c_str(), 0700);
    Toolbox::Get<ISaveService>()->SetInt("unsaved", 1);
    Toolbox::Get<ISaveService>()->Save();
    WaitForText("The game cannot be saved");
    Press("MessageButton");
    TakeErrors();

    rmdir(file.c_str());
    WaitForText("Saving works again", 20);
    EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr("\"unsaved\""));
}

// The click that closes a notice is the player's answer to it, and must change nothing on the screen behind.
TEST_F(StoredFiles, TheClickThatClosesANoticeReachesNothingBehindIt) {
    StartClient();
    WaitForText("Type your name");
    RunFor(1);
    Global<StorageNotices>().Add({StorageNotice::Kind::SavesAgain, Application::Get().dataFolder, ""});
    WaitForText("Saving works again");
    Press("MessageButton");
    RunFor(2);
    EXPECT_FALSE(Testing::Hands::Find("MessageButton"));
    EXPECT_FALSE(IsShown("too short"));
    hands.Type("Rosa");
    WaitForText("A fine name!");
    hands.Click("ConfirmName");
    WaitForText("You must be the new farmer");
    EXPECT_EQ(StoredPlayer().name, "Rosa");
}

}  // namespace
}  // namespace VEK::Pelora
