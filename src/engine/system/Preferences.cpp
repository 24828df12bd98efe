#include "engine/system/Preferences.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Application.h"
#include "engine/system/Json.h"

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
    if (!_file.Load([this](const std::string& text) { Read(text); })) _entries.clear();
    Application::Get().leftForeground.Add({this, &Preferences::Flush});
}

void Preferences::Read(const std::string& text) {
    const Json stored = Json::Parse(text);
    for (const auto& [key, entry] : stored.Members()) _entries[key] = Decode(entry);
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
    if (_hasChanges) _hasChanges = !_file.Store(Text());
}

std::string Preferences::Text() const {
    Json stored = Json::Object();
    for (const auto& [key, entry] : _entries) {
        stored.Set(key, std::visit([](const auto& value) { return Encode(value); }, entry));
    }
    return stored.ToText();
}

}  // namespace Engine
