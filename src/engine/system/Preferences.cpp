#include "engine/system/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/system/Json.h"
#include "engine/system/Secrets.h"
#include "engine/system/StorageNotices.h"

namespace Engine {
namespace {

// The file is {"KEY": {"int": 7}, ...}. Floats are texts there, as JSON has no number for infinity.
Json Encode(int value) {
    return Json::Object().Set("int", value);
}

Json Encode(float value) {
    return Json::Object().Set("float", fmt::format("{}", value));
}

Json Encode(const std::string& value) {
    return Json::Object().Set("text", value);
}

using Entry = std::variant<int, float, std::string>;

/// A whole number as a hand-edit may write it: as a number, or as a text of nothing but its digits.
std::optional<std::int64_t> WholeNumber(const Json& value) {
    if (value.IsNull()) return std::nullopt;
    try {
        return value.AsLong();
    } catch (const JsonError&) {
    }
    try {
        const std::string digits = value.AsText();
        std::int64_t number = 0;
        const char* end = digits.data() + digits.size();
        const auto read = std::from_chars(digits.data(), end, number);
        if (!digits.empty() && read.ec == std::errc() && read.ptr == end) return number;
    } catch (const JsonError&) {
    }
    return std::nullopt;
}

/// One too large for an int is an id, which the game keeps as a text.
Entry FromWholeNumber(std::int64_t number) {
    if (std::in_range<int>(number)) return static_cast<int>(number);
    return std::to_string(number);
}

Entry Decode(const Json& entry) {
    if (entry.IsNull()) throw JsonError("an entry has no value");
    if (!entry.IsObject()) {  // a hand-edit that left out the type
        if (const auto number = WholeNumber(entry)) return FromWholeNumber(*number);
        return entry.AsText();
    }
    if (!entry["int"].IsNull()) {
        if (const auto number = WholeNumber(entry["int"])) return FromWholeNumber(*number);
        throw JsonError("an int entry holds no whole number");
    }
    if (const Json& text = entry["text"]; !text.IsNull()) {
        try {
            return text.AsText();
        } catch (const JsonError&) {
            if (const auto number = WholeNumber(text)) return std::to_string(*number);
            throw;
        }
    }
    const std::string digits = entry["float"].AsText();
    float value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
        throw JsonError("an entry has no value");
    }
    return value;
}

}  // namespace

Preferences::Preferences() {
    if (const std::string problem = _file.ReadProblem(); !problem.empty()) {
        throw std::runtime_error(
            fmt::format("Cannot read {}, the stored preferences and account: {}. Put them back there as a file "
                        "that this user may read, then start again.",
                        _file.Path(), problem));
    }
    if (!_file.Load([this](const std::string& text) { Read(text); }) && !_isRecovered) _entries.clear();
    if (!_file.KeptAs().empty()) {
        Global<StorageNotices>().Add(
            {_isRecovered ? StorageNotice::Kind::EntriesKeptAside : StorageNotice::Kind::FileKeptAside, _file.KeptAs(),
             _file.KeptBecause()});
    }
    Application::Get().leftForeground.Add({this, &Preferences::Flush});
}

void Preferences::Read(const std::string& text) {
    Json stored;
    try {
        stored = Json::Parse(text);
    } catch (const JsonError&) {
        // A file cut short or damaged keeps the entries before the damage that read, and is kept aside whole.
        for (const auto& [key, entry] : Json::LeadingMembers(text)) {
            try {
                _entries[key] = Decode(entry);
                _isRecovered = true;
            } catch (const JsonError&) {
            }
        }
        throw;
    }
    for (const auto& [key, entry] : stored.Members()) {
        try {
            _entries[key] = Decode(entry);
        } catch (const JsonError& error) {
            _unkept.emplace(key, entry);
            if (_unkeptReason.empty()) _unkeptReason = error.what();
        }
    }
    KeepEntriesAside();
}

// Entries that cannot be kept aside stay in the file as they are, and each flush tries again.
void Preferences::KeepEntriesAside() {
    if (_unkept.empty()) return;
    Json unreadable = Json::Object();
    std::string keys;
    for (const auto& [key, entry] : _unkept) {
        unreadable.Set(key, entry);
        keys += (keys.empty() ? "" : ", ") + key;
    }
    std::string problem;
    const std::string keptIn = _file.KeepPartAside(unreadable.ToText(), &problem);
    if (keptIn.empty()) {
        if (_isUnkeptSaid) return;  // once: the flushes that try again say nothing until one works
        _isUnkeptSaid = true;
        LogError(
            fmt::format("Cannot read the entries {} of {} ({}) or keep them aside ({}); they stay in the file as "
                        "they are, and the game goes on without them",
                        keys, _file.Path(), _unkeptReason, problem));
        return;
    }
    LogWarning(
        fmt::format("Cannot read the entries {0} of {1} ({2}); they are kept in {3}, and the game goes on "
                    "without them. To bring them back, end the game, mend them in {3} and copy them into {1}.",
                    keys, _file.Path(), _unkeptReason, keptIn));
    Global<StorageNotices>().Add({StorageNotice::Kind::EntriesKeptAside, keptIn, keys + ": " + _unkeptReason});
    _unkept.clear();
}

void Preferences::Set(const std::string& key, Entry entry) {
    _entries[key] = std::move(entry);
    _hasChanges = true;
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) const {
    const auto found = _entries.find(key);
    const T* value = found == _entries.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetText(const std::string& key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Remove(const std::string& key) {
    if (_entries.erase(key) > 0) _hasChanges = true;
}

void Preferences::Clear() {
    _entries.clear();
    _unkept.clear();
    _hasChanges = true;
}

void Preferences::Flush() {
    if (!_hasChanges) return;
    KeepEntriesAside();
    std::string problem;
    // A secret stored without its key would be lost at the next start.
    const bool isStored = (!HasSecrets() || Global<Secrets>().StoreKey(&problem)) && _file.Store(Text(), &problem);
    _hasChanges = !isStored;
    if (_file.Path().empty() || isStored != _isFailing) return;  // with no data folder, nothing is meant to be stored
    _isFailing = !isStored;
    if (isStored) {
        LogInfo(fmt::format("{} is stored again", _file.Path()));
    } else {
        LogError(problem);  // once: the flushes that try again say nothing until one works
    }
    Global<StorageNotices>().Add({isStored ? StorageNotice::Kind::SavesAgain : StorageNotice::Kind::CannotSave,
                                  Application::Get().dataFolder, problem});
}

bool Preferences::HasSecrets() const {
    return std::ranges::any_of(_entries, [](const auto& entry) { return entry.first.starts_with(Secrets::kPrefix); });
}

std::string Preferences::Text() const {
    Json stored = Json::Object();
    for (const auto& [key, entry] : _entries) {
        stored.Set(key, std::visit([](const auto& value) { return Encode(value); }, entry));
    }
    for (const auto& [key, entry] : _unkept) {
        if (!_entries.contains(key)) stored.Set(key, entry);
    }
    return stored.ToText();
}

}  // namespace Engine
