/*
 * Damages an account database in several ways and checks that AccountStore refuses it with a
 * message that names the file, the reason and the remedy, without changing a byte. Each round
 * writes a sound database in a folder of its own, spoils that file, notes its bytes, tries to open
 * it and compares the bytes again. A last test opens a sound database, so that a store which
 * refused everything would not pass.
 */
#include "server/game/AccountStore.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/core/Files.h"
#include "support/TemporaryFolder.h"

namespace VEK::Pelora::LocalServer {
namespace {

using testing::HasSubstr;

// Runs SQL on a connection of its own. sqlite3_open creates a file that is not there, which the
// cases that build a foreign database from nothing depend on. A failed assertion ends this helper
// and not the test that called it.
void Execute(const std::string& file, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// A database of a few accounts, checkpointed into its one file.
std::string AccountsOfThreePlayers(const Testing::TemporaryFolder& folder) {
    const std::string file = folder.Path("accounts.sqlite");
    {
        // The inner block closes the store before the checkpoint opens the same file.
        AccountStore accounts(file);
        for (const char* name : {"Mira", "Odo", "Pim"}) {
            Player player;
            player.name = name;
            // Create hands out the id, which must be in the player before Save. In a new database
            // the ids follow the order of the names: Mira 1, Odo 2, Pim 3.
            player.id = accounts.Create(player).playerId;
            accounts.Save(player);
        }
    }
    // SQLite may keep recent writes in a log beside the database. This moves them into the main
    // file and empties the log, so that the bytes returned hold all the accounts and damage to
    // this one file cannot be mended from the log.
    Execute(file, "PRAGMA wal_checkpoint(TRUNCATE)");
    return *Engine::ReadFile(file);
}

TEST(AccountStore, ADamagedOrForeignDatabaseIsRefusedByNameWithAdviceAndLeftAsItWas) {
    struct Case {
        const char* damage;
        const char* reason;
    };
    for (const auto& [damage, reason] : std::vector<Case>{
             {"random bytes", "file is not a database"},
             {"cut in half", "database disk image is malformed"},
             {"flipped bytes", "it is damaged"},
             {"another program's tables", "it holds tables of another program (song, album)"},
             {"other columns", "its accounts have the columns id INTEGER, name TEXT, not id INTEGER, tokenDigest"},
         }) {
        SCOPED_TRACE(damage);
        const Testing::TemporaryFolder folder;
        const std::string file = folder.Path("accounts.sqlite");
        const std::string whole = AccountsOfThreePlayers(folder);
        // As a string_view the text itself is compared; two char pointers would be compared by
        // address.
        const std::string_view kind = damage;
        if (kind == "random bytes") {
            Engine::WriteFileAtomically(file, std::string(whole.size(), '\x5a'));
        } else if (kind == "cut in half") {
            Engine::WriteFileAtomically(file, whole.substr(0, whole.size() / 2));
        } else if (kind == "flipped bytes") {
            std::string flipped = whole;
            // Every seventh byte from 4096 on is inverted. SQLite's header, the first 100 bytes,
            // stays whole, so the file still passes for a database and the damage has to be found
            // further in.
            for (std::size_t at = 4096; at < flipped.size(); at += 7) flipped[at] = static_cast<char>(~flipped[at]);
            Engine::WriteFileAtomically(file, flipped);
        } else {
            // Without this the new tables would be added to the three players' database.
            std::filesystem::remove(file);
            Execute(file, kind == "other columns" ? "CREATE TABLE account (id INTEGER PRIMARY KEY, name TEXT)"
                                                  : "CREATE TABLE song (title TEXT); CREATE TABLE album (name TEXT)");
        }
        // Taken after the damage and before the attempt to open, so that the comparison at the end
        // covers what the store itself does.
        const std::string before = *Engine::ReadFile(file);

        try {
            AccountStore accounts(file);
            // Reached only if the constructor accepted the file.
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("The account database " + file + " cannot be used: "));
            EXPECT_THAT(error.what(), HasSubstr(reason));
            EXPECT_THAT(error.what(), HasSubstr("Put back a copy of it that works"));
        }
        EXPECT_EQ(*Engine::ReadFile(file), before);
    }
}

TEST(AccountStore, AWholeDatabaseOpensWithItsAccounts) {
    const Testing::TemporaryFolder folder;
    AccountsOfThreePlayers(folder);
    AccountStore accounts(folder.Path("accounts.sqlite"));
    EXPECT_EQ(accounts.Ranking().size(), 3u);
    // The name was saved as Odo, so names are found whatever their case.
    EXPECT_EQ(accounts.FindByName("odo"), 2);
}

}  // namespace
}  // namespace VEK::Pelora::LocalServer
