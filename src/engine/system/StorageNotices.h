#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// What the player should hear of the data folder, in the game's own words: `Global<StorageNotices>()`. The log has
/// the details already.
struct StorageNotice {
    enum class Kind {
        AccountKeptAside,     // the stored preferences and key went to a folder of their own, and a new account begins
        FileKeptAside,        // the preferences file could not be read and is kept under another name
        EntriesKeptAside,     // some entries could not be read and are kept in a file of their own
        AccountNotForgotten,  // an account to be forgotten could not be kept aside, so it stays
        CannotSave,
        SavesAgain,
    };

    Kind kind;
    /// Where it is kept; for the notices of what cannot be saved or kept, and of saving again, the data folder.
    std::string place;
    /// The log's line: the cause, and what to do in full.
    std::string detail;
};

class StorageNotices {
public:
    void Add(StorageNotice notice) { _pending.push_back(std::move(notice)); }
    /// The notices since the last call, oldest first.
    std::vector<StorageNotice> Take() { return std::exchange(_pending, {}); }

private:
    std::vector<StorageNotice> _pending;
};

}  // namespace Engine
