#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Content that cannot be used. Its text starts with the file and line where those are known.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// Stands for several faults, which `text` says; see `ContentFaults`.
    ContentError(const std::string& text, std::vector<std::string> faults);

    /// Each fault that it stands for, whole: itself, or all of those gathered, also those that its text leaves out.
    std::vector<std::string> Faults() const;

private:
    std::shared_ptr<const std::vector<std::string>> _faults;
};

/// Where a piece of content was written. Only the packer knows.
struct Origin {
    /// "file:line", or empty where that is not known.
    std::string Where() const;
    /// Throws `ContentError` with the file and line in front, where those are known.
    [[noreturn]] void Fail(const std::string& message) const;

    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// A tree of content: YAML to the packer, binary in a bundle. Every accessor throws `ContentError` on a mismatch.
class Data {
public:
    enum class Kind : std::uint8_t {
        Null,
        Plain,  ///< an unquoted scalar: a number, a truth value, a name or a text
        Text,   ///< a scalar that is certainly a text
        Link,   ///< `^Name`: an object of the same scene or template
        Bytes,
        List,
        Map,  ///< keeps the order of its keys
    };

    Data() = default;
    explicit Data(Kind kind, std::string scalar = {}) : _kind(kind), _scalar(std::move(scalar)) {}
    Data(std::string text) : Data(Kind::Text, std::move(text)) {}
    Data(const char* text) : Data(Kind::Text, text) {}
    Data(bool value) : Data(Kind::Plain, value ? "true" : "false") {}
    Data(int value) : Data(std::int64_t{value}) {}
    Data(std::int64_t value) : Data(Kind::Plain, std::to_string(value)) {}
    Data(float value);
    Data(double value);

    static Data List(std::vector<Data> items = {});
    static Data Map(std::initializer_list<std::pair<const char*, Data>> members = {});
    template <class T>
    static Data Packed(const std::vector<T>& items) {
        return Data(Kind::Bytes, {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)});
    }

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Plain || _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
    double AsNumber() const;
    const std::string& AsText() const;
    const std::string& AsBytes() const;
    /// The inverse of `Packed`.
    template <class T>
    std::vector<T> Unpack() const {
        if (AsBytes().size() % sizeof(T) != 0) Fail("the bytes end in the middle of an item");
        std::vector<T> items(_scalar.size() / sizeof(T));
        if (!items.empty()) std::memcpy(static_cast<void*>(items.data()), _scalar.data(), _scalar.size());
        return items;
    }
    /// The characters of a scalar, a link or bytes, unchecked.
    const std::string& Scalar() const { return _scalar; }

    /// The items of a list. Null counts as an empty list, and below as an empty map.
    std::span<const Data> Items() const;
    const std::vector<std::string>& Keys() const;
    /// The items of a list, or the values of a map in the order of its keys.
    const std::vector<Data>& Children() const { return _children; }
    std::vector<Data>& Children() { return _children; }

    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    const Data& operator[](std::string_view key) const;

    Data& Append(Data item);
    /// Replaces or appends. Returns the stored value.
    Data& Set(std::string key, Data value);
    void Remove(std::string_view key);

    /// Fails with the nearest name if the map has a key that is not listed.
    void RequireKeysAmong(const std::vector<std::string>& known) const;

    [[noreturn]] void Fail(const std::string& message) const;

    Origin origin;

private:
    Kind _kind = Kind::Null;
    std::string _scalar;
    std::vector<std::string> _keys;
    std::vector<Data> _children;
};

/// "; did you mean 'X'?" with the nearest of `known`. Where none is near and nothing follows the key, the rest of a
/// text after a comma is likely, which YAML in braces takes for a key of its own: then the rule to quote such a text.
std::string AdviceOnUnknownKey(const std::string& key, const Data& value, const std::vector<std::string>& known);

}  // namespace Engine
