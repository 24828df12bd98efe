#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Global.h"
#include "engine/core/Object.h"
#include "engine/system/DataFile.h"
#include "engine/system/Json.h"

namespace Engine {

/// The client's persistent values, one of one type under each key: `Global<Preferences>()`. They are flushed on request
/// and whenever the client leaves the foreground.
class Preferences : public Object {
public:
    /// Throws when the file is there but cannot be read: a new account would begin in its place. An entry that cannot
    /// be read is kept aside, and the others are read; of a damaged file, the entries before the damage are read and
    /// the file is kept aside whole.
    Preferences();

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetText(const std::string& key, std::string value) { Set(key, std::move(value)); }

    /// The fallback stands in for an absent key and for a value of another type.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetText(const std::string& key, std::string fallback = {}) const;

    bool Has(const std::string& key) const { return _entries.contains(key); }
    void Remove(const std::string& key);
    /// Secrets go too.
    void Clear();

    /// Stores every change so far in one atomic step, with the key of the secrets first when it is not stored yet.
    /// A failure is logged, and the next flush tries again; the first failure and the first success after it are
    /// also a `StorageNotice`.
    void Flush();

    /// Whether the last flush failed; a flush that works ends it.
    bool IsFailing() const { return _isFailing; }

    /// What a flush would store now.
    std::string Text() const;
    const DataFile& File() const { return _file; }

private:
    using Entry = std::variant<int, float, std::string>;

    void Set(const std::string& key, Entry entry);
    template <class T>
    T Get(const std::string& key, T fallback) const;
    void Read(const std::string& text);
    void KeepEntriesAside();
    bool HasSecrets() const;

    DataFile _file{"preferences.json"};
    std::map<std::string, Entry> _entries;
    std::map<std::string, Json> _unkept;  // entries that cannot be read and could not be kept aside yet
    std::string _unkeptReason;
    bool _isUnkeptSaid = false;
    bool _isRecovered = false;  // some entries of a damaged file were read
    bool _hasChanges = false;
    bool _isFailing = false;
};

}  // namespace Engine
