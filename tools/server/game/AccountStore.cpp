/*
 * Keeps the players' accounts as rows of one SQLite table. Opening checks that an existing file
 * holds no other table before it switches the journal or creates anything. Each call then
 * prepares, binds and runs its own `Statement` on the shared connection, and `Statement` turns
 * SQLite's failures into exceptions. The id, name and XP live in columns, where SQL can search and
 * sort them, and the rest of a `Player` is one JSON text, so `Load` has to put the two halves
 * together again.
 */
#include "server/game/AccountStore.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <array>

namespace VEK::Pelora::LocalServer {

// Names the keys of the stored JSON. A key missing from a stored text keeps the member's default
// value, so adding a member leaves saved accounts readable, while renaming one drops what was
// saved under the old key.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Field, status, recipeId, ripeAt, dryAt, bonus)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Building, featureLevels, storedWater, lastWaterTickAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Trades, day, bought, sold)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OpenQuest, taskId, count)
// The id, the name and the XP have columns of their own.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, level, firstDayStart, items, stickers, fields, buildings,
                                                emptiedSpots, lootedTreasures, trades, openQuests, finishedQuests,
                                                lastPushedQuests)

namespace {

/// A failure of SQLite itself, in its own words.
struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& file, std::string reason)
        : std::runtime_error(fmt::format("The account database {} failed: {}", file, reason)),
          reason(std::move(reason)) {}

    // Kept apart from `what()`, which names the file already, so that `Unusable` can name it in
    // its own way.
    std::string reason;
};

std::string Unusable(const std::string& file, const std::string& reason) {
    return fmt::format(
        "The account database {0} cannot be used: {1}. Put back a copy of it that works (with its {0}-wal, if it had "
        "one), or move {0} and its -wal and -shm files away to begin with no accounts",
        file, reason);
}

/// One SQL statement with its values bound.
class Statement {
public:
    // SQLite numbers parameters from 1, and the fold binds from left to right, so the first value
    // goes to the first `?`.
    template <class... TValues>
    Statement(sqlite3* database, const char* sql, const TValues&... values) : _database(database) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
        // Owned before anything is bound, so a bind that throws still finalizes the statement.
        _statement.reset(statement);
        [[maybe_unused]] int position = 0;
        (Bind(++position, values), ...);
    }

    /// Runs up to the next row; false when there is none.
    bool Step() { return Check(sqlite3_step(_statement.get())) == SQLITE_ROW; }

    std::int64_t Number(int column) const { return sqlite3_column_int64(_statement.get(), column); }

    std::string Text(int column) const {
        // The pointer lasts only until the next step or the end of the statement, so the text is
        // copied. SQL NULL gives a null pointer and reads as empty.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
        return text ? text : "";
    }

private:
    void Bind(int position, std::int64_t value) { Check(sqlite3_bind_int64(_statement.get(), position, value)); }

    void Bind(int position, const std::string& value) {
        Check(sqlite3_bind_text(_statement.get(), position, value.data(), static_cast<int>(value.size()),
                                SQLITE_TRANSIENT));
    }

    int Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
            throw DatabaseError(sqlite3_db_filename(_database, "main"), sqlite3_errmsg(_database));
        }
        return result;
    }

    sqlite3* _database;
    // Must be gone before the connection is closed, as `sqlite3_close` refuses while a statement
    // is open.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
};

std::string NewToken() {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("No random bytes for a login token");
    }
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// The digest is of the token's hex text, not of its raw bytes, and `Create` and `IsTokenOf` must
// both go through it to agree.
std::string Digest(const std::string& token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

namespace {

/// Refuses a file that holds tables other than the accounts', before anything is written to it.
void CheckTables(sqlite3* database) {
    std::vector<std::string> others;
    for (Statement table(database, "SELECT name FROM sqlite_schema WHERE type = 'table'"); table.Step();) {
        if (table.Text(0) != "account") others.push_back(table.Text(0));
    }
    if (!others.empty()) {
        throw std::runtime_error(fmt::format("it holds tables of another program ({})", fmt::join(others, ", ")));
    }
    // A new file has no such table and so gives no columns, which passes.
    std::vector<std::string> columns;
    for (Statement column(database, "SELECT name, type FROM pragma_table_info('account')"); column.Step();) {
        columns.push_back(column.Text(0) + " " + column.Text(1));
    }
    const std::vector<std::string> expected{"id INTEGER", "tokenDigest TEXT", "name TEXT", "xp INTEGER", "state TEXT"};
    // Order counts as well as names and types, so a changed CREATE TABLE must be matched in
    // `expected`, or the store refuses the files it made itself.
    if (!columns.empty() && columns != expected) {
        throw std::runtime_error(fmt::format("its accounts have the columns {}, not {}", fmt::join(columns, ", "),
                                             fmt::join(expected, ", ")));
    }
    Statement check(database, "PRAGMA quick_check");
    if (check.Step() && check.Text(0) != "ok") throw std::runtime_error("it is damaged");
}

}  // namespace

AccountStore::AccountStore(const std::string& file) : _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // result is looked at, and closed in either case.
    _database.reset(database);
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file, sqlite3_errstr(result)));
    }
    sqlite3_busy_timeout(database, 2000);
    try {
        CheckTables(database);
        // A commit then survives the end of the process without waiting for the disk.
        Statement(database, "PRAGMA journal_mode = WAL").Step();
        Statement(database, "PRAGMA synchronous = NORMAL").Step();
        // Without AUTOINCREMENT SQLite adds no table of its own here, which `CheckTables` would
        // count as another program's.
        Statement(database,
                  "CREATE TABLE IF NOT EXISTS account (id INTEGER PRIMARY KEY, tokenDigest TEXT NOT NULL, "
                  "name TEXT NOT NULL COLLATE NOCASE, xp INTEGER NOT NULL, state TEXT NOT NULL)")
            .Step();
    } catch (const DatabaseError& error) {
        // Caught ahead of its base class, for its bare reason; `what()` would name the file a
        // second time.
        throw std::runtime_error(Unusable(file, error.reason));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(Unusable(file, error.what()));
    }
}

AccountStore::NewAccount AccountStore::Create(const Player& player) {
    const std::string token = NewToken();
    Statement(_database.get(), "INSERT INTO account (tokenDigest, name, xp, state) VALUES (?, ?, ?, ?)", Digest(token),
              player.name, player.xp, nlohmann::json(player).dump())
        .Step();
    // The id column is the table's rowid, so this is the id just given. The token is handed out
    // here once and cannot be read back.
    return {sqlite3_last_insert_rowid(_database.get()), token};
}

bool AccountStore::IsTokenOf(std::int64_t playerId, const std::string& token) {
    return Statement(_database.get(), "SELECT 1 FROM account WHERE id = ? AND tokenDigest = ?", playerId, Digest(token))
        .Step();
}

Player AccountStore::Load(std::int64_t playerId) {
    Statement row(_database.get(), "SELECT name, xp, state FROM account WHERE id = ?", playerId);
    if (!row.Step()) {
        throw std::runtime_error(fmt::format("There is no account {}", playerId));
    }
    // The JSON lacks the id, the name and the XP, so the parsed player has defaults there until
    // the columns fill them in.
    auto player = nlohmann::json::parse(row.Text(2)).get<Player>();
    player.id = playerId;
    player.name = row.Text(0);
    player.xp = row.Number(1);
    return player;
}

void AccountStore::Save(const Player& player) {
    Statement(_database.get(), "UPDATE account SET name = ?, xp = ?, state = ? WHERE id = ?", player.name, player.xp,
              nlohmann::json(player).dump(), player.id)
        .Step();
}

bool AccountStore::IsEmpty() {
    return !Statement(_database.get(), "SELECT 1 FROM account").Step();
}

std::optional<std::int64_t> AccountStore::FindByName(const std::string& name) {
    Statement row(_database.get(), "SELECT id FROM account WHERE name = ?", name);
    return row.Step() ? std::optional(row.Number(0)) : std::nullopt;
}

std::vector<Rank> AccountStore::Ranking() {
    std::vector<Rank> ranking;
    Statement row(_database.get(), "SELECT id, name, xp FROM account WHERE name != '' ORDER BY xp DESC, id");
    while (row.Step()) {
        ranking.push_back({row.Number(0), row.Text(1), row.Number(2)});
    }
    return ranking;
}

}  // namespace VEK::Pelora::LocalServer
