/*
 * Expands authored objects into packed trees in three passes. Building places templates and
 * applies overrides, giving each object an id; linking turns the names in links into "#id";
 * finishing turns those ids into indices and hands layers down. The passes can't be swapped: a
 * name may lie in any root, and an index is known only once removals are over. One `Expander`
 * holds the id counter and the index table for all roots of a call.
 */
#include "pack/TreeExpander.h"

#include <algorithm>
#include <list>
#include <map>

#include "engine/core/Strings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/TreeBuilder.h"
#include "pack/Yaml.h"

namespace Pack {
namespace {

using Engine::Data;
using Engine::TreeBuilder;

/// While trees are put together, a link that has found its object reads "#id", which survives further placing.
constexpr char kFoundMark = '#';

// An id is unique within one expansion, but ids have gaps once an override removes objects. The
// children are in a `std::list` so that pointers to nodes stay valid while siblings are added or
// removed.
struct Node {
    int id = 0;
    Data members = Data::Map();  ///< without the children
    std::list<Node> children;

    std::string Name() const { return members.Find("name") ? members["name"].AsText() : ""; }
};

/// Calls `rewrite` with the part of each link before its ":".
void RewriteLinks(Data& data, const std::function<std::string(const std::string&, const Data&)>& rewrite) {
    for (Data& child : data.Children()) RewriteLinks(child, rewrite);
    if (data.GetKind() != Data::Kind::Link) return;
    // Without a colon, `find` gives `npos` and `min` makes it the length, so the whole text is the
    // name and nothing is appended. "Door:Hinge" passes "Door" to `rewrite` and keeps ":Hinge".
    const std::size_t colon = std::min(data.Scalar().find(':'), data.Scalar().size());
    Data link(Data::Kind::Link, rewrite(data.Scalar().substr(0, colon), data) + data.Scalar().substr(colon));
    link.origin = data.origin;
    data = std::move(link);
}

/// `{Circle: ...}` in place of `{Square: ...}` is another choice, not a change to the first.
bool NamesAnotherType(const Data& old, const Data& change) {
    // Both maps must have a single key, and the old one must be a registered type. {Square: ...}
    // changed by {Circle: ...} is then replaced whole, where a merge would leave both keys.
    return old.Keys().size() == 1 && change.Keys().size() == 1 && old.Keys() != change.Keys() &&
           TreeBuilder::IsComponentKey(old.Keys().front()) && Engine::TypeRegistry::Get().Find(old.Keys().front());
}

/// The nearest of `names`, or else `advice`.
std::string Nearest(const std::string& name, const std::vector<std::string>& names, const std::string& advice) {
    const std::string nearest = Engine::SuggestNearest(name, names);
    return nearest.empty() ? advice : nearest;
}

void Merge(Data& map, const std::string& key, const Data& change) {
    Data* old = map.Find(key);
    if (IsRemoval(change)) {
        if (!old)
            change.Fail("there is no '" + key + "' to remove" +
                        Nearest(key, map.Keys(), "; remove only what is there"));
        map.Remove(key);
    } else if (old && old->IsMap() && change.IsMap() && !NamesAnotherType(*old, change)) {
        // Keys that the change leaves out keep their old value: {a: 1, b: 2} changed by {b: 3}
        // gives {a: 1, b: 3}. Anything but two maps, such as a list, is replaced whole.
        for (std::size_t i = 0; i < change.Keys().size(); ++i) Merge(*old, change.Keys()[i], change.Children()[i]);
    } else {
        map.Set(key, change);
    }
}

/// A component's fields as a map, also where none or only its shorthand was written.
Data AsFields(const std::string& key, const Data& value) {
    if (value.IsMap() || IsRemoval(value)) return value;
    // A key may carry a suffix after '#', which is no part of the type's name: "Light#2" looks up
    // "Light".
    const Engine::TypeInfo& type = Engine::TypeRegistry::Get().Named(key.substr(0, key.find('#')), value);
    Data fields = Data::Map();
    fields.origin = value.origin;
    // A component written with nothing after its colon becomes an empty map, which adds it with no
    // fields set, or changes nothing in one that is already a map.
    if (value.IsNull()) return fields;
    if (type.shorthandField.empty())
        value.Fail("expected the fields of " + type.name + " as a map; write them as {field: value, ...}");
    fields.Set(type.shorthandField, value);
    return fields;
}

// Keeps the list beside the node, since a node can only be erased through the list that holds it.
struct Match {
    Node* node;
    std::list<Node>* siblings;
};

/// "A/B" matches a B anywhere below an A.
void Search(std::list<Node>& nodes, std::string_view path, std::vector<Match>& matches) {
    const std::size_t slash = path.find('/');
    for (Node& node : nodes) {
        const bool isNamed = node.Name() == path.substr(0, slash);
        if (isNamed && slash == std::string_view::npos) matches.push_back({&node, &nodes});
        // Below a match for the first part, only the rest of the path is sought; elsewhere the
        // whole path still is. With "A/B" in A > C > B, A shortens the path to "B", which passes C
        // and finds B.
        Search(node.children, isNamed && slash != std::string_view::npos ? path.substr(slash + 1) : path, matches);
    }
}

void CollectNames(const std::list<Node>& nodes, std::vector<std::string>& names) {
    for (const Node& node : nodes) {
        names.push_back(node.Name());
        CollectNames(node.children, names);
    }
}

/// The one match in the first scope that has any.
Match FindOne(const std::vector<std::list<Node>*>& scopes, const std::string& path, const Data& where) {
    // An inner scope hides the outer ones, and two matches within it fail even if an outer scope
    // has just one. There must be at least one scope, as the last supplies the names for the
    // suggestion.
    for (std::list<Node>* scope : scopes) {
        std::vector<Match> matches;
        Search(*scope, path, matches);
        if (matches.size() > 1) where.Fail("several objects are named '" + path + "'; write Parent/" + path);
        if (!matches.empty()) return matches.front();
    }
    std::vector<std::string> names;
    CollectNames(*scopes.back(), names);
    where.Fail("no object is named '" + path + "'" +
               Nearest(path, names, ": name an object of this tree, or give one that name"));
}

class Expander {
public:
    explicit Expander(const TemplateSource& templates) : _templates(templates) {}

    Data Expand(std::span<const Data> sources) {
        std::list<Node> roots;
        for (const Data& source : sources) roots.push_back(Build(source));
        for (Node& root : roots) {
            FindLinks(root, root, {&roots});
            Number(root);
        }
        Data packed = Data::List();
        // Needs a loop of its own: a link may point into a later root, whose objects have an index
        // only when the loop above has ended.
        for (Node& root : roots) packed.Append(Finish(root, nullptr));
        return packed;
    }

private:
    Node Build(const Data& source) {
        Node node;
        if (const Data* from = source.Find("from")) {
            // The template's root takes the counter's present value, and its other objects follow.
            // At 5, a template of three objects gets ids 5 to 7, and its link "2" becomes "#7".
            node = Place(_templates(*from), _nextId);
        } else {
            node.id = _nextId++;
        }
        node.members.origin = source.origin;
        Apply(node, source, true);
        return node;
    }

    /// Ids follow the template's own numbering, so its links need only the offset.
    Node Place(const Data& packed, int firstId) {
        // The id is taken before the children are placed, so ids run parent first, in the same
        // order as `Number` counts. The offset for links depends on this match.
        Node node{_nextId++};
        for (std::size_t i = 0; i < packed.Keys().size(); ++i) {
            if (packed.Keys()[i] != "children") node.members.Set(packed.Keys()[i], packed.Children()[i]);
        }
        RewriteLinks(node.members, [firstId](const std::string& index, const Data&) {
            return kFoundMark + std::to_string(firstId + std::stoi(index));
        });
        if (const Data* children = packed.Find("children")) {
            for (const Data& child : children->Items()) node.children.push_back(Place(child, firstId));
        }
        return node;
    }

    void Apply(Node& node, const Data& source, bool mayPlace) {
        static const std::vector<std::string> kOwnKeys{"name",     "tag",   "layer",    "active",    "position",
                                                       "rotation", "scale", "children", "overrides", "from"};
        // Overrides come before the loop that appends this source's own children, so they find
        // only objects that the template brought. Without a template, every name in them fails.
        if (const Data* overrides = source.Find("overrides")) Override(node, *overrides);
        for (std::size_t i = 0; i < source.Keys().size(); ++i) {
            const std::string& key = source.Keys()[i];
            const Data& value = source.Children()[i];
            if (TreeBuilder::IsComponentKey(key)) {
                // Components merge field by field into what the template gave, while own keys such
                // as `position` are replaced whole further down.
                Merge(node.members, key, AsFields(key, value));
            } else if (std::ranges::count(kOwnKeys, key) == 0) {
                value.Fail("an object has no '" + key + "'" +
                           Nearest(key, kOwnKeys,
                                   "; it has " + Engine::QuotedList(kOwnKeys, "and") +
                                       ", and a component's name starts with a capital letter"));
            } else if (key == "children") {
                for (const Data& child : value.Items()) node.children.push_back(Build(child));
            } else if (key == "from") {
                if (!mayPlace) value.Fail("an override cannot place a template; add it under 'children'");
            } else if (key != "overrides") {
                node.members.Set(key, value);
            }
        }
    }

    void Override(Node& node, const Data& overrides) {
        for (std::size_t i = 0; i < overrides.Keys().size(); ++i) {
            const Data& change = overrides.Children()[i];
            // Looks only below this node, and in the tree as earlier overrides left it, so a
            // rename or removal counts for the entries after it.
            const Match match = FindOne({&node.children}, overrides.Keys()[i], change);
            if (IsRemoval(change)) {
                // Compares addresses, not names, and takes the whole subtree along.
                match.siblings->remove_if([&](const Node& each) { return &each == match.node; });
            } else {
                Apply(*match.node, change, false);
            }
        }
    }

    /// A name is looked for below the object that holds the link, then below its parent, and so on outwards.
    static void FindLinks(Node& node, const Node& root, std::vector<std::list<Node>*> scopes) {
        // `scopes` is a copy for each call, so siblings don't see each other's children. The order
        // is own children, the parent's children, and so on, ending with the roots.
        scopes.insert(scopes.begin(), &node.children);
        RewriteLinks(node.members, [&](const std::string& name, const Data& link) {
            // Links from a template were resolved by `Place` and must not be looked up by name
            // again.
            if (name.starts_with(kFoundMark)) return name;
            const int id = name == "self" ? node.id : name == "root" ? root.id : FindOne(scopes, name, link).node->id;
            return kFoundMark + std::to_string(id);
        });
        for (Node& child : node.children) FindLinks(child, root, scopes);
    }

    void Number(const Node& node) {
        // The size before insertion is the next index, running on across roots. If ids 0, 1 and 3
        // are left, "#3" gets index 2.
        _indexById.emplace(kFoundMark + std::to_string(node.id), _indexById.size());
        for (const Node& child : node.children) Number(child);
    }

    Data Finish(Node& node, const Data* inheritedLayer) {
        // Empties the node, so each can be finished only once.
        Data packed = std::move(node.members);
        RewriteLinks(packed, [this](const std::string& id, const Data& link) {
            // Happens when a template's link points at an object that an override took out, since
            // such links are resolved before the removal.
            if (!_indexById.contains(id)) link.Fail("the linked object was removed");
            return std::to_string(_indexById[id]);
        });
        if (inheritedLayer && !packed.Find("layer")) packed.Set("layer", *inheritedLayer);
        Data children = Data::List();
        // The layer passed on is the object's own or, by the line above, the inherited one, so it
        // reaches down any depth until an object sets another.
        for (Node& child : node.children) children.Append(Finish(child, packed.Find("layer")));
        if (!node.children.empty()) packed.Set("children", std::move(children));
        return packed;
    }

    const TemplateSource& _templates;
    int _nextId = 0;
    std::map<std::string, std::size_t> _indexById;
};

}  // namespace

// A new `Expander` for each call makes the indices start at 0, as `Place` expects of a template's
// links.
Data ExpandTrees(std::span<const Data> roots, const TemplateSource& templates) {
    return Expander(templates).Expand(roots);
}

}  // namespace Pack
