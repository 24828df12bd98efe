/*
 * Applies the descriptions held in TypeInfo: it finds members by name, fills a value from content,
 * copies it, and merges a base's description into that of a derived class. Fields are reached as
 * byte offsets from the start of the value, through the read and copy functions in their ops. Read
 * and Copy both finish with the afterRead steps, which therefore see every described field in
 * place; checks come last, and only in Read.
 */
#include "engine/core/TypeInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Origins.h"
#include "engine/core/Strings.h"
#include "engine/core/Type.h"

namespace Engine {
namespace {

void* Shifted(const void* address, std::ptrdiff_t offset) {
    return const_cast<char*>(static_cast<const char*>(address)) + offset;
}

/// The last of that name, so that a class can redescribe a member of its base.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    // Inherit appends to the same lists, so a class must take over its base before it redescribes
    // a member, or the base's entry would be found first.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->name == name) return &*member;
    }
    return nullptr;
}

/// The described values being read on this thread, the innermost last: a key that is no field of one may be one of
/// the record around it, written a level too deep.
thread_local std::vector<const TypeInfo*> beingRead;

// Pops in its destructor, so a read that throws leaves no stale type behind to mislead the advice
// of a later one.
struct Reading {
    explicit Reading(const TypeInfo* type) { beingRead.push_back(type); }
    ~Reading() { beingRead.pop_back(); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
};

std::string AdviceOnKeyOfTheEnclosing(const std::string& key) {
    // The last entry is the type that rejected the key, so the enclosing record is the one before
    // it.
    if (beingRead.size() < 2) return "";
    const TypeInfo& enclosing = *beingRead[beingRead.size() - 2];
    if (!enclosing.FindField(key)) return "";
    return "; it is a field of " + enclosing.name + ": indent it as that record's other fields";
}

template <class Member>
std::vector<std::string> NamesOf(const std::vector<Member>& members) {
    std::vector<std::string> names;
    for (const Member& member : members) names.push_back(member.name);
    return names;
}

void ReadField(const FieldInfo& field, void* value, const Data& data, ContentReader& reader) {
    void* fieldValue = Shifted(value, field.offset);
    field.ops->read(fieldValue, data, reader);
    OriginBook::Note(fieldValue, *field.ops->type, data.origin);
    // Reached only when the read did not throw.
    if (field.flagOffset >= 0) *static_cast<bool*>(Shifted(value, field.flagOffset)) = true;
}

}  // namespace

// A link to an object that was copied along is redirected to its copy; late links and links to
// anything else stay as they are.
Detail::Link CopyMap::Follow(const Detail::Link& link, WantedType wanted) const {
    const auto copy = link.IsLate() ? _copies.end() : _copies.find(link.Life());
    return copy == _copies.end() ? link : Detail::Link(wanted.cast(copy->second), Detail::LifetimeOf(copy->second));
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view propertyName) const {
    return FindNamed(properties, propertyName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    return FindNamed(operations, operationName);
}

std::vector<std::string> TypeInfo::FieldNames() const {
    return NamesOf(fields);
}

std::vector<std::string> TypeInfo::PropertyNames() const {
    return NamesOf(properties);
}

std::vector<std::string> TypeInfo::OperationNames() const {
    return NamesOf(operations);
}

// One pass covers all described ancestors, because Inherit flattens the bases of a base into this
// list.
bool TypeInfo::IsA(const std::type_info& other) const {
    return *type == other || std::ranges::any_of(bases, [&](const std::type_info* base) { return *base == other; });
}

bool TypeInfo::IsA(std::string_view otherName) const {
    return name == otherName ||
           std::ranges::any_of(bases, [&](const std::type_info* base) { return SimpleTypeName(*base) == otherName; });
}

void TypeInfo::Read(void* value, const Data& data, ContentReader& reader,
                    const std::vector<std::string_view>& reservedKeys) const {
    // The end of the furthest field, not the size of the type: fields at 8 with size 4 and at 16
    // with size 32 give 48. Origins noted there for an earlier value are dropped before new ones
    // are recorded.
    std::size_t extent = 0;
    for (const FieldInfo& field : fields) {
        extent = std::max(extent, static_cast<std::size_t>(field.offset) + field.ops->size);
    }
    OriginBook::Forget(value, extent);
    const Reading reading(this);
    // Null never counts as shorthand, so it is not handed to the field. The shorthand must name a
    // described field, since the lookup result is used directly.
    if (!data.IsMap() && !data.IsNull() && !shorthandField.empty()) {
        ReadField(*FindField(shorthandField), value, data, reader);
    } else {
        for (std::size_t i = 0; i < data.Keys().size(); ++i) {
            const std::string& key = data.Keys()[i];
            if (std::ranges::count(reservedKeys, key) > 0) continue;
            const FieldInfo* field = FindField(key);
            if (!field) {
                // Advice about the enclosing record wins over the general advice, which is asked
                // for only when the key is unknown there too.
                const std::string ofTheEnclosing = AdviceOnKeyOfTheEnclosing(key);
                data.Children()[i].Fail(name + " has no field '" + key + "'" +
                                        (ofTheEnclosing.empty()
                                             ? AdviceOnUnknownKey(key, data.Children()[i], FieldNames())
                                             : ofTheEnclosing));
            }
            ReadField(*field, value, data.Children()[i], reader);
        }
    }
    // Only now: a part that lies at the start of this value forgets what lay there before it was read.
    OriginBook::Note(value, *type, data.origin);
    for (const auto& step : afterRead) {
        // A step refuses a value with an ordinary exception; passing its text to data.Fail ties
        // the message to the content being read.
        try {
            step(value);
        } catch (const std::exception& error) {
            data.Fail(error.what());
        }
    }
    if ((!checks.empty() || hasGuidFields) && reader.IsChecking()) reader.Check(*this, value, data);
}

// Copies every described field, written by content or not, and carries the flags along so that the
// copy still knows which were written. The steps run again on the copy, and here their exceptions
// reach the caller unchanged.
void TypeInfo::Copy(void* to, const void* from, CopyMap& copies) const {
    for (const FieldInfo& field : fields) {
        field.ops->copy(Shifted(to, field.offset), Shifted(from, field.offset), copies);
        if (field.flagOffset < 0) continue;
        *static_cast<bool*>(Shifted(to, field.flagOffset)) = *static_cast<bool*>(Shifted(from, field.flagOffset));
    }
    for (const auto& step : afterRead) step(to);
}

void TypeInfo::Inherit(const TypeInfo& base, std::ptrdiff_t offset) {
    bases.push_back(base.type);
    bases.insert(bases.end(), base.bases.begin(), base.bases.end());
    if (shorthandField.empty()) shorthandField = base.shorthandField;
    hasGuidFields = hasGuidFields || base.hasGuidFields;
    for (FieldInfo field : base.fields) {
        field.offset += offset;
        // The -1 that means "no flag" must not be shifted: with a base at 16 it would become 15
        // and pass for a real flag, while a field at 8 rightly moves to 24.
        if (field.flagOffset >= 0) field.flagOffset += offset;
        fields.push_back(std::move(field));
    }
    // A base's functions expect the address of the base part, so they are wrapped to move the
    // pointer first. An empty function is returned as it is, since a wrapper around it would make
    // a read-only property look writable.
    const auto shifted = [offset]<class Function>(const Function& function) -> Function {
        if (!function || offset == 0) return function;
        return [function, offset](void* value, auto&&... args) { return function(Shifted(value, offset), args...); };
    };
    for (const PropertyInfo& each : base.properties) {
        properties.push_back({each.name, each.type, shifted(each.get), shifted(each.set)});
    }
    for (const OperationInfo& each : base.operations) {
        operations.push_back({each.name, each.parameterCount, shifted(each.call)});
    }
    for (const auto& step : base.afterRead) afterRead.push_back(shifted(step));
    for (const auto& check : base.checks) checks.push_back(shifted(check));
    for (const auto& check : base.acrossChecks) acrossChecks.push_back(shifted(check));
}

void Detail::CheckRange(const char* field, double value, const Origin& written, Range range, ContentCheck& check) {
    // Both bounds are inclusive. NaN fails the comparisons and is therefore refused, even by an
    // unlimited range.
    if (range.min <= value && value <= range.max) return;
    const std::string wanted = std::isinf(range.max)   ? fmt::format("{} or more", range.min)
                               : std::isinf(range.min) ? fmt::format("{} or less", range.max)
                                                       : fmt::format("from {} to {}", range.min, range.max);
    const std::string fault = fmt::format("{} must be {}, not {}", field, wanted, value);
    if (written.file) written.Fail(fault);
    // Without a recorded file, 0 is taken as a field that content left out: AtLeast(1) then
    // reports "is missing; it must be 1 or more", while 0.5 gets the ordinary message.
    check.Fail(value == 0 ? fmt::format("{} is missing; it must be {}", field, wanted) : fault);
}

}  // namespace Engine
