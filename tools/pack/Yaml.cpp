#include "pack/Yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/BundleFormat.h"
#include "engine/core/ContentWarnings.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"

namespace Pack {
namespace {

using Engine::Data;

constexpr const char* kRemove = "!remove";
constexpr int kDeepestNesting = 150;

/// A flow error comes of an unclosed flow, or of a text with a sign that ends or splits one; an unended block map or
/// list, of a line indented unlike the others of its block.
std::string HintFor(const std::string& error) {
    namespace Msg = YAML::ErrorMsg;
    if (error == Msg::END_OF_MAP_FLOW || error == Msg::END_OF_SEQ_FLOW || error == Msg::FLOW_END) {
        return "; close each { and [, and quote a text that has a comma, a colon, brackets or braces";
    }
    if (error == Msg::END_OF_MAP || error == Msg::END_OF_SEQ)
        return "; indent each line of a map or list as the others";
    if (error == Msg::MAP_VALUE) {
        return "; quote a text that has a colon, and indent a map under a key only where nothing follows its colon";
    }
    if (error == Msg::UNKNOWN_TOKEN) return "; quote a text that starts with @, ` or %";
    if (error.starts_with(Msg::INVALID_ESCAPE))
        return "; write \\\\ for a backslash, or quote the text with ' in place of \"";
    if (error == Msg::ALIAS_NOT_FOUND)
        return "; write the name of an anchor after *, or quote a text that starts with *";
    if (error == Msg::ANCHOR_NOT_FOUND) return "; write a name after &, or quote a text that starts with &";
    if (error == Msg::MULTIPLE_ANCHORS) return "; give a value one anchor";
    if (error == Msg::UNKNOWN_ANCHOR) return "; define the anchor with &name before its alias, in the same file";
    return "";
}

/// The 1-based column of the first tab in the indent of the 0-based `line`, or 0.
std::size_t TabInIndent(std::string_view text, int line) {
    std::size_t start = 0;
    for (int i = 0; i < line; ++i) {
        start = text.find('\n', start);
        if (start == std::string_view::npos) return 0;
        ++start;
    }
    const std::string_view rest = text.substr(start);
    const std::size_t tab = rest.substr(0, rest.find_first_not_of(" \t")).find('\t');
    return tab == std::string_view::npos ? 0 : tab + 1;
}

/// Where a tab indents a block, yaml-cpp ends the block there or finds no place for what follows.
bool MayComeOfATab(const std::string& error) {
    namespace Msg = YAML::ErrorMsg;
    return error == Msg::TAB_IN_INDENTATION || error == Msg::END_OF_MAP || error == Msg::END_OF_SEQ ||
           error == Msg::MAP_VALUE;
}

/// The name that follows the `*` at `position`.
std::string AliasAt(std::string_view text, std::size_t position) {
    if (position >= text.size() || text[position] != '*') return "";
    const std::string_view rest = text.substr(position + 1);
    return std::string(rest.substr(0, rest.find_first_of(" \t\r\n,[]{}")));
}

/// The names of the anchors, `&name`, that the text defines before `end`.
std::vector<std::string> AnchorsBefore(std::string_view text, std::size_t end) {
    std::vector<std::string> names;
    for (std::size_t at = text.find('&'); at < end; at = text.find('&', at + 1)) {
        if (at > 0 && text[at - 1] != ' ' && text[at - 1] != '\t' && text[at - 1] != '\n') continue;
        const std::string_view rest = text.substr(at + 1, end - at - 1);
        const std::string name(rest.substr(0, rest.find_first_of(" \t\r\n,[]{}")));
        if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

/// What yaml-cpp says, in the words of an author, with what to do.
std::string MessageFor(const YAML::Exception& error, std::string_view text) {
    const std::size_t column = MayComeOfATab(error.msg) ? TabInIndent(text, error.mark.line) : 0;
    if (column > 0) {
        return "a tab at column " + std::to_string(column) +
               " indents this line; YAML indents with spaces only, so put spaces in place of the tab";
    }
    if (error.msg == YAML::ErrorMsg::UNKNOWN_ANCHOR) {
        if (const std::string name = AliasAt(text, static_cast<std::size_t>(error.mark.pos)); !name.empty()) {
            const std::string define = "define &" + name + " before this *" + name + " in the same file";
            const std::vector<std::string> anchors = AnchorsBefore(text, static_cast<std::size_t>(error.mark.pos));
            const std::string nearest = Engine::SuggestNearest(name, anchors);
            if (!nearest.empty()) return "no anchor is named '" + name + "'" + nearest;
            if (anchors.empty()) return "no anchor is named '" + name + "'; " + define;
            return "no anchor is named '" + name + "'; name one of those defined before it, " +
                   Engine::QuotedList(anchors, "or") + ", or " + define;
        }
    }
    // In braces or brackets yaml-cpp takes a ? within an unquoted text for the start of a key.
    if (error.msg == YAML::ErrorMsg::UNKNOWN_TOKEN && error.mark.pos >= 0 &&
        static_cast<std::size_t>(error.mark.pos) < text.size() && text[static_cast<std::size_t>(error.mark.pos)] == '?')
        return error.msg + "; quote a text that has a ? within braces or brackets, as in {en: \"Lost something?\"}";
    return error.msg + HintFor(error.msg);
}

struct Converter {
    std::shared_ptr<const std::string> file;
    std::vector<Data>& guidPaths;
    std::string_view text;

    /// In an unquoted text, " #" begins a comment, which cuts the text short without a word. A comment set off with
    /// two spaces, as after a number or a name, is meant as one.
    void WarnOfCutText(const YAML::Node& node) const {
        const std::string& said = node.Scalar();
        const YAML::Mark start = node.Mark();
        if (start.pos < 0 || static_cast<std::size_t>(start.pos) >= text.size()) return;
        const std::string_view rest = text.substr(static_cast<std::size_t>(start.pos));
        const std::string_view line = rest.substr(0, rest.find('\n'));
        if (!line.starts_with(said) || !line.substr(said.size()).starts_with(" #")) return;
        if (std::ranges::none_of(said, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) return;
        const std::string_view cut = Engine::Trim(line.substr(said.size() + 1));
        Engine::Global<Engine::ContentWarnings>().Add(
            {file, start.line + 1},
            fmt::format("the text \"{}\" stops at \" #\", which begins a comment, so \"{}\" is left out of it; "
                        "quote the whole text, as in \"{} {}\", or set a comment off with two spaces",
                        said, cut, said, cut));
    }

    Data At(const YAML::Mark& mark, Data data = {}) const {
        data.origin = {file, mark.line + 1};
        return data;
    }

    /// `mark` is that of the key for a value of a map, which is the line that an author looks for.
    Data Convert(const YAML::Node& node, const YAML::Mark& mark, int depth) {
        if (depth > kDeepestNesting)
            At(mark).Fail(
                "nested too deeply; nest fewer maps and lists, and write no alias inside the value of its own anchor");
        const std::string& tag = node.Tag();
        if (tag == kRemove) return At(mark, Data(Data::Kind::Plain, kRemove));
        if (tag == "!guid" && node.IsScalar()) {
            guidPaths.push_back(At(mark, node.Scalar()));
            return At(mark, Engine::GuidOf(node.Scalar()));
        }
        if (!tag.empty() && tag != "?" && tag != "!") At(mark).Fail("unknown tag '" + tag + "'; use !guid or !remove");
        if (node.IsScalar()) {
            if (tag != "!") WarnOfCutText(node);
            return At(mark, ConvertScalar(node.Scalar(), tag == "!"));
        }
        if (node.IsMap()) return At(mark, ConvertMap(node, depth));
        if (!node.IsSequence()) return At(mark);
        Data list = At(mark, Data::List());
        for (const YAML::Node& item : node) list.Append(Convert(item, item.Mark(), depth + 1));
        return list;
    }

    static Data ConvertScalar(const std::string& text, bool isQuoted) {
        if (isQuoted) return text;
        return text.starts_with('^') ? Data(Data::Kind::Link, text.substr(1)) : Data(Data::Kind::Plain, text);
    }

    Data ConvertMap(const YAML::Node& node, int depth) {
        Data map = Data::Map();
        for (const auto& member : node) {
            const YAML::Mark mark = member.first.Mark();
            if (!member.first.IsScalar())
                At(mark).Fail("a key must be a plain name; write a name before the colon, not a list or map");
            const std::string key = member.first.Scalar();
            if (map.Find(key)) At(mark).Fail("'" + key + "' is written twice; keep one");
            map.Set(key, Convert(member.second, mark, depth + 1));
        }
        if (!map.Find("<<")) return map;

        Data merged = map["<<"];
        map.Remove("<<");
        for (std::size_t i = 0; i < map.Keys().size(); ++i) merged.Set(map.Keys()[i], map.Children()[i]);
        return merged;
    }
};

}  // namespace

void RequireUtf8(const std::string& file, std::string_view text) {
    const std::size_t bad = Engine::Utf8::FirstInvalid(text);
    if (bad == text.size()) return;
    const auto line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n'));
    Engine::Origin{std::make_shared<const std::string>(file), line + 1}.Fail(
        fmt::format("the byte 0x{:02X} is not UTF-8; save the file as UTF-8", static_cast<unsigned char>(text[bad])));
}

Data ParseYaml(const std::string& file, const std::string& text, std::vector<Data>& guidPaths) {
    RequireUtf8(file, text);
    Converter converter{std::make_shared<const std::string>(file), guidPaths, text};
    try {
        // A file holds one document; what follows a '---' would otherwise be left out without a word.
        const std::vector<YAML::Node> documents = YAML::LoadAll(text);
        for (std::size_t i = 1; i < documents.size(); ++i) {
            if (documents[i].IsNull()) continue;
            converter.At(documents[i].Mark())
                .Fail(
                    "a second document begins here, after '---', and would be left out; a file holds one, so put "
                    "this one in a file of its own");
        }
        return converter.Convert(documents.empty() ? YAML::Node() : documents.front(), YAML::Mark(), 0);
    } catch (const YAML::Exception& error) {
        converter.At(error.mark).Fail(MessageFor(error, text));
    }
}

bool IsRemoval(const Data& data) {
    return data.GetKind() == Data::Kind::Plain && data.Scalar() == kRemove;
}

}  // namespace Pack
