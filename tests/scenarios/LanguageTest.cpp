/*
 * Runs the client under a German and an unknown locale and checks the words, number format and
 * dialogs that come of it, with photographs of the German screens. The locale is set through the
 * environment before the client starts. One plain test reads the sample's text files instead, with
 * no client.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "app/api/IErrorService.h"
#include "engine/core/Files.h"
#include "engine/input/Screen.h"
#include "presentation/api/ILocalizationService.h"
#include "support/Environment.h"
#include "support/Folders.h"
#include "support/game/GameTest.h"

namespace VEK::Pelora {
namespace {

using Language = Testing::GameTest;

TEST_F(Language, AnAustrianDeviceGetsGermanThatFitsANarrowScreen) {
    const auto locale = Testing::WithEnvironment("LC_ALL", "de_AT.UTF-8");
    StartClientAs([](Player& player) { player.name = "Robin"; });
    Global<Screen>().SetSize(1024, 768);
    WaitForText("Willkommen");
    // German groups thousands with a dot and sets decimals off with a comma; the 1 asks for one
    // decimal.
    EXPECT_EQ(Toolbox::Get<ILocalizationService>()->Number(1234.5, 1), "1.234,5");
    RunFor(1);
    Photograph("tutorial-greeting-german");

    hands.Click(Vector2(700, 400));
    RunFor(1);
    hands.Click("XpBar");
    RunFor(0.5f);
    Photograph("hud-german");

    // Held rather than awaited here, since the answer comes from the click on MessageButton below.
    const Task<bool> answer = Toolbox::Get<IErrorService>()->OnRecoverableErrorAsync<Language>(
        {.Message = "Connection timed out!", .ErrorTextType = ErrorDialogProperties::ErrorType::Reconnect});
    RunFor(1);
    EXPECT_TRUE(IsShown("Verbindung"));
    Photograph("dialog-german");
    hands.Click("MessageButton");
    EXPECT_TRUE(Await(answer));
}

// The client runs with a mouse, so every hint in every language speaks of clicking, as the journal's tips do.
TEST(Texts, SayClickWhereAPhoneWouldSayTap) {
    // The word boundaries keep longer words such as "tape" or "Etappe" from counting as a tap.
    const std::regex tapping(R"(\b(tap|taps|tapping|tippe|tipp|tippen|antippen)\b)", std::regex::icase);
    std::vector<std::string> saying;
    for (const auto& file : std::filesystem::directory_iterator(Testing::SourceFolder() + "/sample/texts")) {
        std::istringstream lines(Engine::ReadFile(file.path()).value());
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_search(line, tapping)) saying.push_back(file.path().filename().string() + ": " + line);
        }
    }
    // A failure prints the collected lines, each with its file name.
    EXPECT_THAT(saying, testing::IsEmpty());
}

TEST_F(Language, AnUnknownLocaleGetsEnglish) {
    const auto locale = Testing::WithEnvironment("LC_ALL", "qq_ZZ.UTF-8");
    StartClientAs([](Player& player) { player.name = "Robin"; });
    WaitForText("Welcome to Pelora");
}

}  // namespace
}  // namespace VEK::Pelora
