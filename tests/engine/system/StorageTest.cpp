/*
 * Exercises stored preferences, encrypted secrets and the device identifier against real files in
 * a temporary folder, mostly by damaging a file and starting again. The fixture's restart destroys
 * the globals without flushing, so whatever a test reads afterwards came from disk. Preferences
 * and secrets load when they are first asked for after a restart, which is why files are changed
 * before that first access. Problems are observed in two ways: as warnings caught by a log
 * listener, and as notices taken from a global queue.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/system/Identity.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "engine/system/Secrets.h"
#include "engine/system/StorageNotices.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::Not;

class Storage : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { DestroyGlobals(); }

    /// As after a crash: nothing is flushed.
    void Restart() {
        // The globals go first, so that the next access builds new ones. The data folder must be
        // set again before that access, since the files are looked up in it.
        DestroyGlobals();
        Application::Get().dataFolder = folder.Path();
    }
    static Preferences& Stored() { return Global<Preferences>(); }

    Testing::TemporaryFolder folder;
    std::string file = folder.Path("preferences.json");
};

TEST_F(Storage, EachKeyHoldsOneTypedValueAcrossStarts) {
    Stored().SetInt("changed", 1);
    // The second write replaces the number together with its type, so asking for an integer later
    // gives the fallback 5.
    Stored().SetText("changed", "zwölf");
    Stored().SetInt("int", -7);
    Stored().SetFloat("float", 0.1f);
    Stored().SetFloat("infinite", std::numeric_limits<float>::infinity());
    Stored().SetInt("removed", 1);
    Stored().Remove("removed");
    Stored().Flush();
    Stored().SetInt("unflushed", 1);

    Restart();
    EXPECT_EQ(Stored().GetText("changed"), "zwölf");
    EXPECT_EQ(Stored().GetInt("changed", 5), 5);
    EXPECT_EQ(Stored().GetInt("int"), -7);
    EXPECT_EQ(Stored().GetFloat("float"), 0.1f);
    EXPECT_EQ(Stored().GetFloat("infinite"), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(Stored().Has("removed") || Stored().Has("unflushed"));
}

TEST_F(Storage, WhatListenersWriteOnLeavingIsFlushed) {
    // The value is written while the focus change is being announced, so it reaches the disk only
    // if the flush comes after the listeners. The restart would discard it otherwise.
    Application::Get().focusChanged.Add([] { Stored().SetInt("left", 1); });
    Application::Get().NotifyFocus(false);
    Restart();
    EXPECT_EQ(Stored().GetInt("left"), 1);
}

TEST_F(Storage, AFileThatCannotBeReadIsKeptAsideWithHowToBringItBack) {
    std::string warnings;
    const LogListener listener([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings += message;
    });
    // The first text is valid JSON but no object, and the second is cut off in the middle of an
    // entry. Neither yields anything to keep.
    for (const char* bytes : {"[1]", "{\"a\":"}) {
        WriteFileAtomically(file, bytes);
        Restart();
        EXPECT_FALSE(Stored().Has("a"));
        const std::vector<StorageNotice> notices = Global<StorageNotices>().Take();
        ASSERT_EQ(notices.size(), 1U) << bytes;
        EXPECT_EQ(notices[0].kind, StorageNotice::Kind::FileKeptAside);
        EXPECT_EQ(ReadFile(notices[0].place), bytes);
        EXPECT_THAT(warnings, HasSubstr(fmt::format("it is kept as {0}. To bring it back, end the game, mend {0} and "
                                                    "copy it to {1}, replacing the one there.",
                                                    notices[0].place, file)));
        // This flush puts a good file in place of the bad one. The next round spoils it again, and
        // its copy must take the name ending in -2 instead of overwriting the first copy.
        Stored().SetInt("new", 1);
        Stored().Flush();
    }
    EXPECT_EQ(ReadFile(file + ".unreadable"), "[1]");
    EXPECT_EQ(ReadFile(file + ".unreadable-2"), "{\"a\":");
    Restart();
    EXPECT_TRUE(Stored().Has("new"));
}

// A file cut short at any byte keeps each entry that was followed by more, and nothing that might have been cut.
TEST_F(Storage, AFileCutShortKeepsTheEntriesBeforeTheCut) {
    const std::string whole = R"({"a":{"int":1},"n":123,"b":{"text":"x,}\"y"},"c":{"int":3}})";
    // Gives the shortest length that includes the comma after an entry. The comma before "n" is at
    // index 14, so "a" counts from a cut of 15 bytes. At 14 the entry looks complete, but nothing
    // proves it. For "n" this matters more, since 123 cut to 12 would still read as a number.
    const auto readsAfter = [&](const char* next) { return whole.find(next) + 1; };
    for (std::size_t cut = 1; cut < whole.size(); ++cut) {
        const std::string bytes = whole.substr(0, cut);
        SCOPED_TRACE(bytes);
        std::filesystem::remove(file + ".unreadable");
        WriteFileAtomically(file, bytes);
        Restart();
        EXPECT_EQ(Stored().Has("a"), cut >= readsAfter(R"(,"n")"));
        EXPECT_EQ(Stored().Has("n"), cut >= readsAfter(R"(,"b")"));
        EXPECT_EQ(Stored().GetText("b"), cut >= readsAfter(R"(,"c")") ? "x,}\"y" : "");
        // The last entry is never followed by a comma, and the loop stops short of the whole text,
        // so no cut can keep it.
        EXPECT_FALSE(Stored().Has("c"));
        const std::vector<StorageNotice> notices = Global<StorageNotices>().Take();
        ASSERT_EQ(notices.size(), 1U);
        // "a" comes first, so if it did not survive, nothing did, and the notice speaks of the
        // whole file instead of some entries.
        EXPECT_EQ(notices[0].kind,
                  Stored().Has("a") ? StorageNotice::Kind::EntriesKeptAside : StorageNotice::Kind::FileKeptAside);
        EXPECT_EQ(ReadFile(notices[0].place), bytes);
    }
    Stored().SetInt("c", 4);
    Stored().Flush();
    Restart();
    // After the longest cut, "a" and "n" were salvaged and "c" was set anew. The sum shows that
    // the flush wrote the salvaged entries too.
    EXPECT_EQ(Stored().GetInt("a") + Stored().GetInt("n") + Stored().GetInt("c"), 1 + 123 + 4);
}

// An account is a few entries among others, and one entry that cannot be read must not take it away.
TEST_F(Storage, OnlyTheEntriesThatCannotBeReadAreKeptAside) {
    // "b" is a list, "f" has text where a number belongs and "z" is null. "id" and "n" stand
    // between them and must come through.
    WriteFileAtomically(file, R"({"id":{"text":"15"},"b":[7],"f":{"float":"not a number"},"n":{"int":2},"z":null})");
    std::string warnings;
    const LogListener listener([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings += message;
    });
    Restart();
    EXPECT_EQ(Stored().GetText("id"), "15");
    EXPECT_EQ(Stored().GetInt("n"), 2);
    EXPECT_FALSE(Stored().Has("b") || Stored().Has("f") || Stored().Has("z"));
    EXPECT_EQ(ReadFile(file + ".unreadable"), R"({"b":[7],"f":{"float":"not a number"},"z":null})");
    EXPECT_THAT(warnings, HasSubstr("Cannot read the entries b, f, z of " + file));
    EXPECT_THAT(warnings, HasSubstr("To bring them back, end the game, mend them in " + file + ".unreadable"));
    const std::vector<StorageNotice> notices = Global<StorageNotices>().Take();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].kind, StorageNotice::Kind::EntriesKeptAside);
    EXPECT_EQ(notices[0].place, file + ".unreadable");
}

// A hand-edit that writes the account's id in another JSON form must not cost the account: the login would send no id.
TEST_F(Storage, AnIdThatAHandEditWroteInAnotherFormStillReads) {
    for (const char* id : {R"(15)", R"("15")", R"({"text":15})", R"({"int":"15"})"}) {
        WriteFileAtomically(file, fmt::format(R"({{"id":{},"other":{{"int":1}}}})", id));
        Restart();
        // Either type may answer, as long as the value 15 is not lost.
        EXPECT_TRUE(Stored().GetText("id") == "15" || Stored().GetInt("id") == 15) << id;
        EXPECT_EQ(Stored().GetInt("other"), 1) << id;
        std::filesystem::remove(file + ".unreadable");
    }
}

// With no room to keep them aside, entries that cannot be read must stay where they are.
TEST_F(Storage, EntriesThatCannotBeKeptAsideAreNotDroppedByTheNextFlush) {
    WriteFileAtomically(file, R"({"id":{"text":"15"},"f":{"float":"not a number"}})");
    // A file size limit of zero makes writes fail as on a full disk. Exceeding it also raises
    // SIGXFSZ, which ends the process by default, so the signal is ignored meanwhile. Only the
    // soft limit is lowered, because an ordinary user could not raise the hard one again.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
    const auto ignored = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Restart();
    // This first access loads the file while nothing can be written, so the attempt to keep the
    // bad entry aside fails here. The limit is lifted afterwards, and the flush below is then able
    // to overwrite the file.
    EXPECT_EQ(Stored().GetText("id"), "15");
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, ignored);
    Stored().SetInt("later", 1);
    Stored().Flush();
    // Both outcomes are fine: the bad entry was moved aside once there was room, or it is still in
    // the preferences.
    const bool isKept =
        std::filesystem::exists(file + ".unreadable") || ReadFile(file)->find("not a number") != std::string::npos;
    EXPECT_TRUE(isKept) << *ReadFile(file);
}

TEST_F(Storage, WhateverIsStoredTheFileStaysReadable) {
    const std::vector<std::pair<std::string, std::function<void()>>> values = {
        {"not a number", [] { Stored().SetFloat("nan", std::numeric_limits<float>::quiet_NaN()); }},
        {"a text that is no UTF-8", [] { Stored().SetText("bytes", "\xFF\xFE caf\xE9"); }},
        {"a key that is no UTF-8", [] { Stored().SetText("caf\xE9", "key"); }},
        {"a lone surrogate", [] { Stored().SetText("surrogate", "\xED\xA0\x80"); }},
    };
    for (const auto& [what, write] : values) {
        Stored().Clear();
        Stored().SetInt("player", 7);
        // The player's entry is on disk before the odd value arrives, so the check after the
        // restart shows whether that value spoiled the file for its neighbours.
        Stored().Flush();
        write();
        Stored().Flush();
        Restart();
        EXPECT_EQ(Stored().GetInt("player"), 7) << what;
        EXPECT_FALSE(std::filesystem::exists(file + ".unreadable")) << what;
    }
}

TEST_F(Storage, AFailedFlushIsTriedAgainAndSaidOnceEachWay) {
    Stored().SetInt("kept", 1);
    // A folder where the file belongs makes the write fail. Two failed flushes give one notice and
    // the successful third gives the other, so a player is not told again at each attempt.
    mkdir(file.c_str(), 0700);
    Stored().Flush();
    Stored().Flush();
    rmdir(file.c_str());
    Stored().Flush();
    const std::vector<StorageNotice> notices = Global<StorageNotices>().Take();
    ASSERT_EQ(notices.size(), 2U);
    EXPECT_EQ(notices[0].kind, StorageNotice::Kind::CannotSave);
    EXPECT_THAT(notices[0].detail, HasSubstr(file));
    EXPECT_EQ(notices[1].kind, StorageNotice::Kind::SavesAgain);
    EXPECT_EQ(notices[1].place, folder.Path());
    Restart();
    // The entry was set before the failures, so it must have stayed pending until a flush
    // succeeded.
    EXPECT_TRUE(Stored().Has("kept"));
}

// A secret sealed with a key that never reached the disk is lost at the next start, and the account with it.
TEST_F(Storage, NoSecretIsStoredBeforeItsKey) {
    Stored().SetText("before", "stored");
    Stored().Flush();
    const std::optional<std::string> before = ReadFile(file);
    const std::string key = folder.Path("secrets.key");
    // The secrets must start before the folder takes the key's place, because a start that finds a
    // folder there is refused with an exception.
    Global<Secrets>();
    mkdir(key.c_str(), 0700);  // as a full disk would, this fails the key's write
    Global<Secrets>().Set("token", "open sesame");
    Stored().SetText("id", "15");
    Stored().Flush();
    // The whole flush is held back, including the plain "id", so the file is byte for byte what it
    // was before the secret was set.
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(Global<StorageNotices>().Take().at(0).kind, StorageNotice::Kind::CannotSave);

    rmdir(key.c_str());
    Stored().Flush();
    Restart();
    EXPECT_EQ(Stored().GetText("id"), "15");
    EXPECT_EQ(Global<Secrets>().Get("token"), "open sesame");
}

TEST_F(Storage, BeingKilledWhileFlushingLeavesAWholeFile) {
    // The number and the letter belong together: round 27 goes with 'b', since 27 % 26 is 1. A
    // file mixed from two rounds would give itself away, and 20,000 characters make each write
    // long enough to be interrupted.
    const auto flushRound = [](int round) {
        Stored().SetInt("round", round);
        Stored().SetText("filler", std::string(20'000, static_cast<char>('a' + round % 26)));
        Stored().Flush();
    };
    flushRound(0);
    // The delay grows from 1 to 19.9 milliseconds in steps of 0.7, so 28 children are killed at
    // different moments of their writing.
    for (useconds_t delay = 1000; delay < 20'000; delay += 700) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end, so the child never returns into the test runner and leaves only
            // by being killed.
            for (int round = 1;; ++round) flushRound(round);
        }
        usleep(delay);
        kill(child, SIGKILL);
        // The child has to be gone before the file is read, or it might still be writing.
        waitpid(child, nullptr, 0);

        Restart();
        // If the file were lost, the round would be -1 and the filler empty, which cannot equal
        // 20,000 characters, so that fails as well.
        const int round = Stored().GetInt("round", -1);
        ASSERT_EQ(Stored().GetText("filler"), std::string(20'000, static_cast<char>('a' + round % 26)));
    }
}

TEST_F(Storage, SecretsAreEncryptedWithAnOwnerOnlyKey) {
    Global<Secrets>().Set("token", "open sesame");
    Global<Secrets>().Set("empty", "");
    Stored().Flush();
    EXPECT_THAT(*ReadFile(file), Not(HasSubstr("sesame")));
    struct stat key{};
    ASSERT_EQ(stat(folder.Path("secrets.key").c_str(), &key), 0);
    EXPECT_EQ(key.st_mode & 0777, 0600U);

    Restart();
    EXPECT_EQ(Global<Secrets>().Get("token"), "open sesame");
    // A stored empty secret is told apart from one that cannot be read, which gives no value at
    // all.
    EXPECT_EQ(Global<Secrets>().Get("empty"), "");
    // The sealed text is copied to another name unchanged. It must not open there, so sealing has
    // to depend on the name as well as on the key.
    Stored().SetText("secret:other", Stored().GetText("secret:token"));
    EXPECT_EQ(Global<Secrets>().Get("other"), std::nullopt);
}

// An account is an id and a token sealed with the key, and a lost key must not take it away for good.
TEST_F(Storage, WhatASecretThatCannotBeDecryptedWasStoredWithIsKeptWithHowToBringItBack) {
    const std::string key = folder.Path("secrets.key");
    // One way to lose a secret. The cause runs after a flush and before the restart, and the text
    // is what the warning must then contain. Coming back is impossible where the sealed text
    // itself was damaged, since the kept copy holds the same damage.
    struct Loss {
        std::string name;
        std::function<void()> cause;
        std::string said;
        bool canComeBack = true;
    };
    const std::vector<Loss> losses{
        {"missing", [&] { unlink(key.c_str()); },
         key + " is missing, so the game goes on without it. "
               "The preferences as they were are kept in "},
        {"replaced", [&] { WriteFileAtomically(key, std::string(32, 'k')); },
         "the earlier secrets.key beside it, if secrets.key was replaced"},
        {"damaged", [&] { WriteFileAtomically(key, "damaged"); }, key + " is damaged"},
        {"sealed text damaged",
         [&] {
             std::string sealed = Stored().GetText("secret:token");
             // Swapping the last character for '1' if it is '0', and for '0' otherwise, guarantees
             // a change of the text whatever it ended with.
             sealed.back() = sealed.back() == '0' ? '1' : '0';
             Stored().SetText("secret:token", sealed);
             Stored().Flush();
         },
         "The preferences and the key as they were are kept in ", false},
    };
    std::string warnings;
    const LogListener listener([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning && message.find("cannot be decrypted") != std::string_view::npos) {
            warnings += std::string(message) + "\n";
        }
    });
    // A file that is not there is read as an empty object, so the entry comes out as empty text
    // and the comparison fails without a crash.
    const auto entry = [](const std::optional<std::string>& text, const char* name) {
        return Json::Parse(text.value_or("{}"))[name]["text"].AsText();
    };

    for (std::size_t number = 1; const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        Restart();
        Global<Secrets>().Set("token", "open sesame, " + loss.name);
        Stored().SetText("id", loss.name);
        Stored().Flush();
        // The key is read before and after the loss: the first is needed for the recovery, the
        // second is what the kept folder should contain. Where the key was deleted, the second has
        // no value, and the kept folder must have no key either.
        const std::optional<std::string> rightKey = ReadFile(key);
        loss.cause();
        const std::optional<std::string> storedKey = ReadFile(key);
        const std::optional<std::string> stored = ReadFile(file);

        Restart();
        warnings.clear();
        EXPECT_EQ(Global<Secrets>().Get("token"), std::nullopt);
        // Asking twice must not warn or copy twice. The count of one line below depends on this.
        EXPECT_EQ(Global<Secrets>().Get("token"), std::nullopt);
        // The first folder has no number and later ones count from 2, so each loss gets a folder
        // of its own.
        const std::string kept =
            folder.Path(number == 1 ? "kept-preferences" : fmt::format("kept-preferences-{}", number));
        ++number;
        EXPECT_THAT(warnings, HasSubstr(loss.said));
        EXPECT_THAT(warnings, HasSubstr(" kept in " + kept + ". To bring them back, end the game"));
        EXPECT_EQ(std::ranges::count(warnings, '\n'), 1);
        // The player goes on with a new account, which overwrites the preferences. The kept copy
        // must still hold the old id and token after that.
        Global<Secrets>().Set("token", "a new account");
        Stored().SetText("id", "new");
        Stored().Flush();

        EXPECT_EQ(entry(ReadFile(kept + "/preferences.json"), "secret:token"), entry(stored, "secret:token"));
        EXPECT_EQ(entry(ReadFile(kept + "/preferences.json"), "id"), loss.name);
        EXPECT_EQ(ReadFile(kept + "/secrets.key"), storedKey);
        if (!loss.canComeBack) continue;
        // This follows the advice in the warning: the kept preferences go back together with the
        // right key, and the old token opens again.
        WriteFileAtomically(file, *ReadFile(kept + "/preferences.json"));
        WriteFileAtomically(key, *rightKey);
        Restart();
        EXPECT_EQ(Global<Secrets>().Get("token"), "open sesame, " + loss.name);
    }
    // The first copy is checked once more at the end, to show that three later losses did not
    // overwrite it.
    EXPECT_EQ(entry(ReadFile(folder.Path("kept-preferences/preferences.json")), "id"), losses.front().name);
}

TEST_F(Storage, AKeyOrPreferencesThatCannotBeReadEndTheStartAndChangeNothing) {
    Global<Secrets>().Set("token", "open sesame");
    Stored().Flush();
    const std::string key = folder.Path("secrets.key");
    // Each row has the path, the words that name it in the message, and the access that loads it
    // after a restart.
    const std::vector<std::tuple<std::string, std::string, std::function<void()>>> files = {
        {key, ", the key of the stored secrets: ", [] { Global<Secrets>(); }},
        {file, ", the stored preferences and account: ", [] { Global<Preferences>(); }},
    };
    for (const auto& [path, what, start] : files) {
        SCOPED_TRACE(path);
        const std::optional<std::string> stored = ReadFile(file);
        const std::optional<std::string> storedKey = ReadFile(key);
        // Loading must throw with the path and the reason, and must leave no copies behind: a file
        // that cannot be opened says nothing about its content, so it is not treated as damaged.
        const auto expectRefused = [&](const std::string& problem) {
            Restart();
            try {
                start();
                ADD_FAILURE() << "it was read";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), HasSubstr(path + what + problem));
                EXPECT_THAT(error.what(), HasSubstr("as a file that this user may read, then start again."));
            }
            EXPECT_FALSE(std::filesystem::exists(folder.Path("kept-preferences")));
            EXPECT_FALSE(std::filesystem::exists(file + ".unreadable"));
        };

        rename(path.c_str(), (path + ".aside").c_str());
        mkdir(path.c_str(), 0700);
        expectRefused("it is a folder");
        rmdir(path.c_str());
        mkfifo(path.c_str(), 0600);  // opening it for reading would wait for a writer
        expectRefused("it is no regular file");
        unlink(path.c_str());
        rename((path + ".aside").c_str(), path.c_str());
        if (geteuid() != 0) {  // the superuser reads it all the same
            chmod(path.c_str(), 0);
            expectRefused("Permission denied");
            chmod(path.c_str(), 0600);
        }
        EXPECT_EQ(ReadFile(file), stored);
        EXPECT_EQ(ReadFile(key), storedKey);
        Restart();
        EXPECT_EQ(Global<Secrets>().Get("token"), "open sesame");
    }
}

TEST_F(Storage, TheDeviceIdentifierBelongsToTheInstallation) {
    const std::string first = DeviceIdentifier();
    Stored().Clear();
    Stored().Flush();
    Restart();
    // The preferences were emptied and flushed, so the identifier cannot depend on them alone.
    EXPECT_EQ(DeviceIdentifier(), first);

    DestroyGlobals();
    Application::Get().dataFolder = folder.Path("another");
    EXPECT_NE(DeviceIdentifier(), first);
    // The pattern is that of a random UUID: the third group starts with the version digit 4, and
    // the fourth with 8, 9, a or b for the variant.
    EXPECT_THAT(NewUuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace Engine
