#include "engine/system/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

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

std::variant<int, float, std::string> Decode(const Json& entry) {
    if (!entry["int"].IsNull()) return entry["int"].AsInt();
    if (!entry["text"].IsNull()) return entry["text"].AsText();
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
    if (!_file.Load([this](const std::string& text) { Read(text); })) _entries.clear();
    if (!_file.KeptAs().empty()) {
        Global<StorageNotices>().Add({StorageNotice::Kind::FileKeptAside, _file.KeptAs(), _file.KeptBecause()});
    }
    Application::Get().leftForeground.Add({this, &Preferences::Flush});
}

void Preferences::Read(const std::string& text) {
    const Json stored = Json::Parse(text);
    Json unreadable = Json::Object();
    std::string reason;
    for (const auto& [key, entry] : stored.Members()) {
        try {
            _entries[key] = Decode(entry);
        } catch (const JsonError& error) {
            unreadable.Set(key, entry);
            if (reason.empty()) reason = error.what();
        }
    }
    if (!unreadable.Members().empty()) KeepEntriesAside(unreadable, reason);
}

// The file itself stays as it is until the next flush, which leaves these entries out.
void Preferences::KeepEntriesAside(const Json& unreadable, const std::string& reason) const {
    std::string keys;
    for (const auto& member : unreadable.Members()) keys += (keys.empty() ? "" : ", ") + member.name;
    const std::string keptIn = _file.KeepPartAside(unreadable.ToText());
    if (keptIn.empty()) {
        LogError(
            fmt::format("Cannot read the entries {} of {} ({}) or keep them aside; the game goes on without "
                        "them",
                        keys, _file.Path(), reason));
        return;
    }
    LogWarning(
        fmt::format("Cannot read the entries {0} of {1} ({2}); they are kept in {3}, and the game goes on "
                    "without them. To bring them back, end the game, mend them in {3} and copy them into {1}.",
                    keys, _file.Path(), reason, keptIn));
    Global<StorageNotices>().Add({StorageNotice::Kind::EntriesKeptAside, keptIn, keys + ": " + reason});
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
    _hasChanges = true;
}

void Preferences::Flush() {
    if (!_hasChanges) return;
    std::string problem;
    // A secret stored without its key would be lost at the next start.
    const bool isStored = (!HasSecrets() || Global<Secrets>().StoreKey(&problem)) && _file.Store(Text(), &problem);
    _hasChanges = !isStored;
    if (_file.Path().empty() || isStored != _isFailing) return;  // with no data folder, nothing is meant to be stored
    _isFailing = !isStored;
    if (isStored) LogInfo(fmt::format("{} is stored again", _file.Path()));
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
    return stored.ToText();
}

}  // namespace Engine
