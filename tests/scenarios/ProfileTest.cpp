/*
 * These scenarios drive the client by its screens against the test server, first through the
 * dialog in which a new player chooses a name, then through the ranking. Each one types or clicks
 * with `hands`, waits for the words that should appear, and only then looks at the field, the
 * server's request counts or the stored player. The waits carry the order: a name is judged after
 * it has been typed, so a check made before its status appears would look at the state of an
 * earlier name.
 */
#include "engine/input/Screen.h"
#include "engine/render/rigs/CameraRigBrain.h"
#include "engine/text/DefaultTypefaces.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/TextInput.h"
#include "support/ContentField.h"
#include "support/Environment.h"
#include "support/game/GameTest.h"
#include "world/ranking/RankingEntry.h"

namespace {

using namespace VEK::Pelora;
using Protobuf::CommandCode;
using ProfileTest = Testing::GameTest;

TEST_F(ProfileTest, ANewPlayerChoosesANameThatIsFree) {
    StartClient();
    WaitForText("Type your name");
    RunFor(1);
    hands.Type("Wren");
    WaitForText("Somebody already has that name.");
    // The four letters of "Wren" may cost one check in all, not one each.
    EXPECT_EQ(server.CountOf(CommandCode::CheckPlayerName), 1);
    hands.Click("ConfirmName");
    WaitForText("Choose a name that is free first.");
    RunFor(0.4f);
    Photograph("name-taken");
    EXPECT_EQ(server.CountOf(CommandCode::ChangePlayerName), 0);

    RunFor(3);
    hands.Click("NameInput");
    // The click may put the caret anywhere in "Wren"; End makes sure that "na" is added behind it,
    // giving "Wrenna".
    hands.Stroke(Key::End);
    hands.Type("na");
    WaitForText("A fine name!");
    Photograph("name");
    hands.Click("ConfirmName");
    WaitForText("You must be the new farmer");
    EXPECT_EQ(StoredPlayer().name, "Wrenna");
    EXPECT_FALSE(IsShown("A fine name!"));
}

/// Enter on a name that is taken says what the greyed button says, sends nothing and leaves the field in the player's
/// hands; Enter on a free name sets it.
TEST_F(ProfileTest, EnterOnATakenNameSaysWhyAndTheFieldTypesOn) {
    StartClient();
    WaitForText("Type your name");
    RunFor(1);
    hands.Type("Wren");
    WaitForText("Somebody already has that name.");
    hands.Stroke(Key::Enter);
    WaitForText("Choose a name that is free first.");
    EXPECT_EQ(server.CountOf(CommandCode::ChangePlayerName), 0);
    // No click comes before this: the letters reach the field only if Enter has left it the focus
    // and its caret at the end.
    hands.Type("na");
    WaitForText("A fine name!");
    hands.Stroke(Key::Enter);
    WaitForText("You must be the new farmer");
    EXPECT_EQ(StoredPlayer().name, "Wrenna");
}

/// Each name below would be free if it were added to the one before.
TEST_F(ProfileTest, ANewPlayerSelectsTheWholeNameToTypeAnother) {
    StartClient();
    WaitForText("Type your name");
    RunFor(1);
    // Looks the field up at each use, so that no reference is held while the dialog changes.
    const auto field = [] { return Testing::Hands::Find("NameInput")->GetComponent<TextInput>(); };
    hands.Type("Wren");
    WaitForText("Somebody already has that name.");
    hands.DoubleClick("NameInput");
    Photograph("name-selected");
    hands.Type("Fern");
    WaitForText("A fine name!");
    // The status alone would not tell: "WrenFern" would be free as well.
    EXPECT_EQ(field()->Text(), "Fern");

    // Selects the whole text. If it did not, "FernHazel" would be free and the wait for the taken
    // name would fail.
    hands.Stroke(Key::A, true);
    hands.Type("Hazel");
    WaitForText("Somebody already has that name.");
    hands.Stroke(Key::A, true);
    hands.Stroke(Key::Backspace);
    hands.Type("Ivy");
    WaitForText("A fine name!");
    hands.Click("ConfirmName");
    WaitForText("You must be the new farmer");
    EXPECT_EQ(StoredPlayer().name, "Ivy");
}

TEST_F(ProfileTest, ARefusedNameSaysWhatANameMayBe) {
    // Each name breaks one rule only. "Rosalind Featherbury" has 20 characters, over the 16
    // allowed but within what the field takes. An empty picture means that none is taken.
    const struct {
        std::string typed, status, picture;
    } cases[] = {
        {"Wren<3", "A name may hold letters, digits, blanks and marks, but not < or >.", "name-refused"},
        {"Rosalind Featherbury", "That name is too long: 16 characters at most.", "name-too-long"},
        {"Al", "That name is too short: 3 characters at least.", ""},
    };
    StartClient();
    WaitForText("Type your name");
    RunFor(1);
    const auto field = [] { return Testing::Hands::Find("NameInput")->GetComponent<TextInput>(); };
    for (const auto& [typed, status, picture] : cases) {
        SCOPED_TRACE(typed);
        // Selects what the case before has typed, so that the next name replaces it.
        hands.Stroke(Key::A, true);
        hands.Type(typed);
        WaitForText(status);
        EXPECT_EQ(field()->Text(), typed) << "nothing is cut off unsaid";
        if (!picture.empty()) Photograph(picture);
    }
}

// The field takes a little more than the server allows, so that a long name is refused in words rather than cut.
TEST_F(ProfileTest, AFieldFullOfNameStopsAtTwentyFourCharactersAndIsRefusedAsTooLong) {
    StartClient();
    WaitForText("Type your name");
    RunFor(1);
    hands.Type("Abcdefghijklmnopqrstuvwxyz0123");
    WaitForText("That name is too long: 16 characters at most.");
    // Of the 30 characters typed, the first 24 stay, which end at "x"; the last six are dropped.
    EXPECT_EQ(Testing::Hands::Find("NameInput")->GetComponent<TextInput>()->Text(), "Abcdefghijklmnopqrstuvwx");
}

// The field takes 24 characters; all of them show, be they its widest letters, so that none is scrolled out of sight.
TEST_F(ProfileTest, TheNameFieldShowsTwentyFourOfItsWidestLettersWholeOnTheSmallestScreen) {
    StartClient();
    Global<Screen>().SetSize(1024, 600);
    WaitForText("Type your name");
    RunFor(1);
    const auto field = Testing::Hands::Find("NameInput")->GetComponent<TextInput>();
    const auto& bold = Global<DefaultTypefaces>().bold;
    // Measures with the size that the field itself uses, so that the sum below follows a change of
    // its layout.
    const TextFormat format{bold, bold, Testing::ContentField<float>(*field, "size")};
    const auto widthOf = [&](const std::string& text) {
        return TextLayout(RichText::Literal(text), format, TextLayout::kUnlimited).Width();
    };
    std::string widest = "W";
    // Strings rather than chars, as the umlauts and ligatures take more than one byte in UTF-8.
    for (const std::string letter : {"A", "B", "C", "D", "G", "H", "K", "M", "N", "O", "Q",
                                     "U", "m", "w", "Ä", "Ö", "Ü", "ß", "Æ", "Œ", "æ", "œ"}) {
        if (widthOf(letter) > widthOf(widest)) widest = letter;
    }
    std::string name;
    for (int letter = 0; letter < 24; ++letter) name += widest;
    const Insets padding = Testing::ContentField<Insets>(*field, "padding");
    // The room for text is the field's own rectangle less its padding.
    EXPECT_LE(widthOf(name), padding.Shrink(field->GetRect()->LocalRect()).width) << widest;

    hands.Type(name);
    RunFor(0.5f);
    EXPECT_EQ(field->Text(), name);
    Photograph("name-widest");
}

TEST_F(ProfileTest, TheRankingOpensOnTheOwnRowPagesAndNeverDoublesItsRows) {
    EnterGame([](Player& player) { player.xp = 10; });
    WaitForObject("HudButtons/IconButton");
    RunFor(3);
    // Holds the answer back so that the dialog is closed before it comes. The late rows must not
    // join those of the second opening.
    server.DelayAnswer(CommandCode::PlayerXpGainRanking, 1500);
    hands.Click("HudButtons/IconButton");
    RunFor(0.7f);
    hands.Click("RankingDialog/Close");
    RunFor(2);

    hands.Click("HudButtons/IconButton");
    RunFor(1);
    EXPECT_TRUE(IsShown("3/3") && IsShown("Robin"));
    // Rows added twice would make six.
    EXPECT_EQ(Scenes::Get().FindComponents<RankingEntry>().size(), 3u);
    Photograph("ranking");

    hands.Click("NextPage");
    hands.Click("PreviousPage");
    WaitForText("2/3");
    hands.Click("FirstPage");
    WaitForText("Marigold");
    // Two openings, one page back and the jump to the first page make four, so NextPage on the
    // last page, 3/3, asks for nothing.
    EXPECT_EQ(server.CountOf(CommandCode::PlayerXpGainRanking), 4);
}

TEST_F(ProfileTest, TheRankingGroupsTheDigitsOfTheXpAsTheLanguageDoes) {
    // Set before the client starts, and kept in a local to last for the whole test.
    const auto locale = Testing::WithEnvironment("LC_ALL", "de_DE.UTF-8");
    EnterGame([](Player& player) { player.xp = 10; });
    WaitForObject("HudButtons/IconButton");
    RunFor(3);
    hands.Click("HudButtons/IconButton");
    WaitForObject("FirstPage");
    RunFor(1);
    // The ranking opens on the page of the player's own row, so the row with the large XP has to
    // be paged to.
    hands.Click("FirstPage");
    WaitForText("Marigold");
    EXPECT_TRUE(IsShown("2.140"));
    EXPECT_FALSE(IsShown("2140"));
}

}  // namespace
