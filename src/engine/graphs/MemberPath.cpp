/*
 * Walks dotted names from a value to one of its members, on live objects or, beforehand, on types
 * alone. `Get` steps through all the names; `Set` and `Call` step through all but the last and
 * look that one up as a property or an operation. `Check` takes the same names through
 * `CheckStep`, where an empty type means that nothing more can be known. `Step` and `CheckStep`
 * have to agree: a name that only `Step` accepts would be refused when content is checked.
 */
#include "engine/graphs/MemberPath.h"

#include "engine/core/Strings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/ValueCodec.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

template <class Member>
using Members = std::vector<Member> TypeInfo::*;

// The scene object's description comes from `TypeOf`, not from a registry lookup. For other
// classes the result can be null, which `FindMember` treats as having no members.
const TypeInfo* DescriptionOf(const std::type_info& type) {
    return type == typeid(SceneObject) ? &TypeOf<SceneObject>() : TypeRegistry::Get().Find(type);
}

template <class Member>
const Member* FindMember(const TypeInfo* type, Members<Member> members, const std::string& name) {
    if (!type) return nullptr;
    // Searches from the back, so of two members whose names differ at most in case, the one listed
    // last wins.
    for (auto member = (type->*members).rbegin(); member != (type->*members).rend(); ++member) {
        if (EqualsIgnoringCase(member->name, name)) return &*member;
    }
    return nullptr;
}

template <class Member>
struct Found {
    // Kept with the member because the member's functions run on this object's address. It may be
    // the scene object rather than the component that the path had reached.
    Owned<Object> holder;
    const Member* member;

    void* Address() const { return TypeInfo::AddressOf(*holder); }
};

/// On the object itself, else on its scene object.
template <class Member>
std::optional<Found<Member>> FindOn(const Value& value, Members<Member> members, const std::string& name) {
    // A null reference throws here, while an empty result means that the object exists but neither
    // it nor its scene object has the member. Callers rely on the difference to try other meanings
    // of the name.
    const Ref<Object>& object = value.Reference();
    if (!object) throw MissingObjectError("There is no object whose '" + name + "' could be used");
    for (const Ref<Object>& holder : {object, Ref<Object>(SceneObjectOf(object))}) {
        const Object* target = holder.Get();
        if (!target) continue;
        // Uses the run-time class of the object, so members of a derived class are found through a
        // reference to its base. A component's own member hides one of the same name on its scene
        // object.
        if (const Member* member = FindMember(DescriptionOf(typeid(*target)), members, name))
            return Found<Member>{Owned(holder), member};
    }
    return std::nullopt;
}

bool IsEnabledFlag(const Value& value, const std::string& name) {
    return EqualsIgnoringCase(name, "enabled") && value.Reference().As<Component>();
}

bool IsCount(Value::Kind kind, const std::string& name) {
    return kind == Value::Kind::List && EqualsIgnoringCase(name, "count");
}

[[noreturn]] void ThrowUnknown(const std::string& holder, const std::string& name, const std::string& hint = {}) {
    throw std::runtime_error(holder + " has no '" + name + "'" + hint);
}

[[noreturn]] void ThrowReadOnly(const std::string& name) {
    throw std::runtime_error("'" + name + "' cannot be set");
}

// The order decides what a name means: a list's count, a described property, the enabled flag, and
// last a class. For `Label.text` on an object without a `Label` property, the first step gives its
// Label component and the second reads `text` from that. If there is no such component, the step
// gives a null reference, and only a further name throws.
Value Step(const Value& from, const std::string& name) {
    if (IsCount(from.GetKind(), name)) return static_cast<int>(from.As<SharedList>()->size());
    if (const auto found = FindOn(from, &TypeInfo::properties, name)) return found->member->get(found->Address());
    if (IsEnabledFlag(from, name)) return from.As<Ref<Component>>()->IsEnabled();
    const TypeInfo* type = TypeRegistry::Get().Find(name);
    if (!type || !type->filter) ThrowUnknown(from.ToString(), name);
    return Ref<Object>(FindRelated(from.Reference(), {type->type, type->filter}));
}

ValueType CheckStep(ValueType from, const std::string& name, MemberPath::Use use) {
    // Once a type is unknown it stays unknown, so the rest of the path passes unchecked.
    if (from.kind == Value::Kind::Empty) return {};
    // Setting or calling `count` goes on to the next line and throws there, as a list is not a
    // reference.
    if (IsCount(from.kind, name) && use == MemberPath::Use::Get) return {Value::Kind::Int};
    if (from.kind != Value::Kind::Reference) ThrowUnknown(ToString(from), name);
    const TypeInfo* holder = from.type ? DescriptionOf(*from.type) : nullptr;
    if (!holder) return {};

    // The holder comes before the scene object, as in `FindOn`, so that both settle on the same
    // member.
    for (const TypeInfo* type : {holder, &TypeOf<SceneObject>()}) {
        if (use == MemberPath::Use::Call) {
            // The type of an operation's result is not known beforehand, hence the empty type.
            if (FindMember(type, &TypeInfo::operations, name)) return {};
        } else if (const PropertyInfo* property = FindMember(type, &TypeInfo::properties, name)) {
            if (use == MemberPath::Use::Set && !property->set) ThrowReadOnly(name);
            return property->type;
        }
    }
    if (use == MemberPath::Use::Call) ThrowUnknown(holder->name, name, SuggestNearest(name, holder->OperationNames()));

    const bool isObject = *holder->type == typeid(SceneObject);
    if (!isObject && EqualsIgnoringCase(name, "enabled")) return {Value::Kind::Bool};
    std::vector<std::string> known = holder->PropertyNames();
    // A class name leads to a component only when it is read. As the last name of a `Set` it is
    // therefore unknown, and class names are not suggested for it.
    if (use == MemberPath::Use::Get) {
        if (const TypeInfo* component = TypeRegistry::Get().Find(name))
            return {Value::Kind::Reference, component->type};
        if (isObject) std::ranges::copy(TypeRegistry::Get().Names(), std::back_inserter(known));
    }
    ThrowUnknown(holder->name, name, SuggestNearest(name, known));
}

}  // namespace

Ref<SceneObject> SceneObjectOf(const Ref<Object>& object) {
    const auto component = object.As<Component>();
    return component ? component->GetSceneObject() : object.As<SceneObject>();
}

Detail::Link FindRelated(const Ref<Object>& object, WantedType wanted) {
    const auto linkTo = [&](Object* candidate) {
        // The cast may give another address than the candidate's own, so the link pairs the cast
        // address with the candidate's lifetime. A destroyed candidate counts as no match.
        void* address = candidate && !candidate->IsDestroyed() ? wanted.cast(candidate) : nullptr;
        return address ? Detail::Link(address, Detail::LifetimeOf(candidate)) : Detail::Link();
    };
    // The object itself goes first: a reference to the second of two Labels on an object stays
    // with that one, where the loop over the components would give the first.
    if (Detail::Link link = linkTo(object.Get()); link.Target()) return link;
    const Ref<SceneObject> sceneObject = SceneObjectOf(object);
    if (!sceneObject) return {};
    if (Detail::Link link = linkTo(sceneObject.Get()); link.Target()) return link;
    for (const Owned<Component>& component : sceneObject->ComponentsInPlace()) {
        if (Detail::Link link = linkTo(component.Get()); link.Target()) return link;
    }
    return {};
}

MemberPath::MemberPath(std::string_view text) {
    if (!text.empty()) _names = Split(text, '.');
}

// Needs at least one name. The tail of a path with a single name is empty.
MemberPath MemberPath::Tail() const {
    MemberPath tail;
    tail._names.assign(_names.begin() + 1, _names.end());
    return tail;
}

std::string MemberPath::ToString() const {
    return Join(_names, ".");
}

Value MemberPath::Get(Value from) const {
    for (const std::string& name : _names) from = Step(from, name);
    return from;
}

void MemberPath::Set(const Value& from, const Value& value) const {
    const Value holder = HolderOfLast(from);
    const std::string& name = _names.back();
    const auto found = FindOn(holder, &TypeInfo::properties, name);
    if (!found && IsEnabledFlag(holder, name)) return holder.As<Ref<Component>>()->SetEnabled(value.As<bool>());
    if (!found) ThrowUnknown(holder.ToString(), name);
    if (!found->member->set) ThrowReadOnly(name);
    // The current value serves as the model for the conversion, so the getter runs before each
    // write. This is how a single number can be written to a vector property.
    found->member->set(found->Address(), ConvertLike(value, found->member->get(found->Address())));
}

Value MemberPath::Call(const Value& from, std::span<const Value> arguments) const {
    const Value holder = HolderOfLast(from);
    const auto found = FindOn(holder, &TypeInfo::operations, _names.back());
    if (!found) ThrowUnknown(holder.ToString(), _names.back());
    return found->member->call(found->Address(), arguments);
}

ValueType MemberPath::Check(ValueType from, Use use) const {
    // Compares addresses rather than texts, so in `a.a` only the second name counts as the last.
    // Earlier names are checked as reads, because `HolderOfLast` reads them even for a `Set` or
    // `Call`.
    for (const std::string& name : _names) from = CheckStep(from, name, &name == &_names.back() ? use : Use::Get);
    return from;
}

// For `a.b.c` this steps through `a` and `b` and leaves `c` to the caller. The check for an empty
// path also lets callers use `_names.back()` afterwards.
Value MemberPath::HolderOfLast(Value from) const {
    if (_names.empty()) throw std::runtime_error("No property or operation is named");
    for (std::size_t i = 0; i + 1 < _names.size(); ++i) from = Step(from, _names[i]);
    return from;
}

// Starts from the type of a scene object, and reports a failed check through `data`, so that the
// message belongs to the content that holds the path.
void Detail::CheckAgentPath(const MemberPath& path, MemberPath::Use use, const Data& data) {
    try {
        path.Check(Engine::ValueTypeOf<Ref<SceneObject>>(), use);
    } catch (const std::runtime_error& error) {
        data.Fail(error.what());
    }
}

}  // namespace Engine
