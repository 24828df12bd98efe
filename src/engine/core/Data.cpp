/*
 * Builds, reads and edits the content tree, and turns mismatches into `ContentError`. The checking
 * accessors report through FailExpecting, which describes what was found and ends in Origin::Fail,
 * where the file and line are put in front. A map is two parallel vectors, `_keys` and
 * `_children`, matched by index, so Set and Remove must change both together. Null passes as an
 * empty list or map, and the first Append or Set fixes its kind.
 */
#include "engine/core/Data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

[[noreturn]] void FailExpecting(const Data& data, std::string_view expected) {
    // A message is one line.
    const std::string found = data.IsScalar()                      ? "'" + ReplaceAll(data.Scalar(), "\n", "\\n") + "'"
                              : data.IsList()                      ? "a list"
                              : data.IsMap()                       ? "a map"
                              : data.IsNull()                      ? "nothing"
                              : data.GetKind() == Data::Kind::Link ? "an object link"
                                                                   : "bytes";
    data.Fail(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace

// The list is shared, so copying the exception copies no strings.
ContentError::ContentError(const std::string& text, std::vector<std::string> faults)
    : std::runtime_error(text), _faults(std::make_shared<const std::vector<std::string>>(std::move(faults))) {}

std::vector<std::string> ContentError::Faults() const {
    // `_faults` is null when an inherited constructor made the error; then its own text is the
    // single fault.
    return _faults ? *_faults : std::vector<std::string>{what()};
}

Data::Data(float value) : Data(Kind::Plain, fmt::format("{}", value)) {}

Data::Data(double value) : Data(Kind::Plain, fmt::format("{}", value)) {}

Data Data::List(std::vector<Data> items) {
    Data list(Kind::List);
    list._children = std::move(items);
    return list;
}

Data Data::Map(std::initializer_list<std::pair<const char*, Data>> members) {
    Data map(Kind::Map);
    // Goes through Set, so a key given twice keeps its first place and its last value.
    for (const auto& [key, value] : members) map.Set(key, value);
    return map;
}

bool Data::AsBool() const {
    // A Text scalar is refused even if it spells true, while the number accessors below read
    // either scalar kind.
    if (_kind != Kind::Plain || (_scalar != "true" && _scalar != "false")) FailExpecting(*this, "true or false");
    return _scalar == "true";
}

std::int64_t Data::AsInteger(std::int64_t min, std::int64_t max) const {
    const auto number = IsScalar() ? ParseInt64(_scalar) : std::nullopt;
    if (!number) FailExpecting(*this, "a whole number");
    if (*number < min || *number > max) FailExpecting(*this, fmt::format("a number from {} to {}", min, max));
    return *number;
}

double Data::AsNumber() const {
    const auto number = IsScalar() ? ParseDouble(_scalar) : std::nullopt;
    // NaN compares false with everything, so a caller's range check could let it through.
    if (!number || std::isnan(*number)) FailExpecting(*this, "a number");
    return *number;
}

const std::string& Data::AsText() const {
    // YAML reads 3, 4 in brackets as a list, though it may be meant as a text that lists them.
    if (IsList() && !_children.empty() && std::ranges::all_of(_children, &Data::IsScalar)) {
        // A list of 3 and 4 ends in the advice to write "3, 4" in quotes. An empty list, or one
        // with nested items, gets the plain message below.
        std::vector<std::string> items;
        for (const Data& item : _children) items.push_back(item._scalar);
        Fail(fmt::format("expected a text, found a list; to write its items as one text, quote them: \"{}\"",
                         Join(items, ", ")));
    }
    if (!IsScalar() && !IsNull()) FailExpecting(*this, "a text");
    return _scalar;
}

const std::string& Data::AsBytes() const {
    if (_kind != Kind::Bytes) FailExpecting(*this, "bytes");
    return _scalar;
}

std::span<const Data> Data::Items() const {
    if (!IsList() && !IsNull()) FailExpecting(*this, "a list");
    return _children;
}

const std::vector<std::string>& Data::Keys() const {
    if (!IsMap() && !IsNull()) FailExpecting(*this, "a map");
    return _keys;
}

const Data* Data::Find(std::string_view key) const {
    const auto found = std::ranges::find(_keys, key);
    // The key's index is also its value's index. The pointer holds only until a Set or Remove
    // moves the children.
    return found == _keys.end() ? nullptr : &_children[found - _keys.begin()];
}

Data* Data::Find(std::string_view key) {
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::operator[](std::string_view key) const {
    if (!IsMap() && !IsNull()) FailExpecting(*this, "a map");
    const Data* value = Find(key);
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

Data& Data::Append(Data item) {
    if (!IsList() && !IsNull()) FailExpecting(*this, "a list");
    _kind = Kind::List;
    // The reference holds only until the next Append, which may move all the items.
    return _children.emplace_back(std::move(item));
}

Data& Data::Set(std::string key, Data value) {
    if (!IsMap() && !IsNull()) FailExpecting(*this, "a map");
    _kind = Kind::Map;
    // A replaced value keeps its key's place: setting `a` again in a map of `a` and `b` leaves `a`
    // first.
    if (Data* old = Find(key)) return *old = std::move(value);
    _keys.push_back(std::move(key));
    return _children.emplace_back(std::move(value));
}

void Data::Remove(std::string_view key) {
    const auto found = std::ranges::find(_keys, key);
    if (found == _keys.end()) return;
    // The value goes first, while `found` is still valid: erasing the key would invalidate the
    // iterator that the index is worked out from.
    _children.erase(_children.begin() + (found - _keys.begin()));
    _keys.erase(found);
}

void Data::RequireKeysAmong(const std::vector<std::string>& known) const {
    for (const std::string& key : Keys()) {
        // Fails at the value, not at the map, so that the message carries the origin of the entry
        // itself.
        if (std::ranges::count(known, key) == 0)
            Find(key)->Fail("unknown key '" + key + "'" + AdviceOnUnknownKey(key, *Find(key), known));
    }
}

std::string Origin::Where() const {
    return file ? fmt::format("{}:{}", *file, line) : "";
}

void Origin::Fail(const std::string& message) const {
    throw ContentError(file ? Where() + ": " + message : message);
}

void Data::Fail(const std::string& message) const {
    origin.Fail(message);
}

std::string AdviceOnUnknownKey(const std::string& key, const Data& value, const std::vector<std::string>& known) {
    const std::string nearest = SuggestNearest(key, known);
    if (!nearest.empty() || !value.IsNull()) return nearest;
    return "; quote a text that has a comma, a colon or braces, as in {text: \"Hello, you\"}";
}

}  // namespace Engine
