/*
 * Turns parsed content into field values, and copies or calls what was read. The plain readers
 * check the shape of the data and report a mismatch through Data::Fail. Polymorphic parts go
 * through the type registry: the name picks the class, and the class's own description then reads
 * or copies the fields. Operation calls keep a reference and a name, and look the operation up at
 * each call.
 */
#include "engine/core/Codec.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Strings.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

// A layer's position here is its number, Default being 0 and Water 4, so an insertion in the
// middle renumbers the layers after it.
const std::vector<std::string>& LayerNames() {
    static const std::vector<std::string> names{"Default", "Ground",       "Interactable", "Character", "Water",
                                                "UI",      "Conversation", "Preview",      "Obstacle",  "Effects"};
    return names;
}

template <int kCount>
glm::vec<kCount, float> ReadFloats(const Data& data) {
    // One number fills every component: 2 read as a Vector3 gives (2, 2, 2).
    if (data.IsScalar()) return glm::vec<kCount, float>(static_cast<float>(data.AsNumber()));
    if (data.Items().size() != kCount) data.Fail("expected " + std::to_string(kCount) + " numbers");
    glm::vec<kCount, float> numbers;
    for (int i = 0; i < kCount; ++i) numbers[i] = static_cast<float>(data.Items()[i].AsNumber());
    return numbers;
}

}  // namespace

int LayerNamed(std::string_view name) {
    const auto found = std::ranges::find(LayerNames(), name);
    return found == LayerNames().end() ? -1 : static_cast<int>(found - LayerNames().begin());
}

int ReadLayer(const Data& data) {
    const std::string& name = data.AsText();
    // Numbers are tried before names and may reach 31, beyond the named layers, so a layer without
    // a name can still be given.
    if (ParseInt64(name)) return static_cast<int>(data.AsInteger(0, 31));
    if (LayerNamed(name) < 0) data.Fail("unknown layer '" + name + "'" + SuggestNearest(name, LayerNames()));
    return LayerNamed(name);
}

std::pair<std::string, const Data*> SplitTyped(const Data& data) {
    if (data.IsScalar()) {
        // Static because the caller receives a pointer to it; in the map case below the pointer
        // leads into `data`, which must outlive its use.
        static const Data noFields;
        return {data.AsText(), &noFields};
    }
    if (data.Keys().size() != 1) data.Fail("expected a type's name, alone or as the only key of a map");
    return {data.Keys().front(), &data.Children().front()};
}

void Detail::ReadPlain(bool& value, const Data& data) {
    value = data.AsBool();
}

void Detail::ReadPlain(float& value, const Data& data) {
    value = static_cast<float>(data.AsNumber());
}

void Detail::ReadPlain(double& value, const Data& data) {
    value = data.AsNumber();
}

void Detail::ReadPlain(std::string& value, const Data& data) {
    value = data.GetKind() == Data::Kind::Bytes ? data.AsBytes() : data.AsText();
}

void Detail::ReadPlain(Data& value, const Data& data) {
    value = data;
}

void Detail::ReadPlain(Vector2& value, const Data& data) {
    value = ReadFloats<2>(data);
}

void Detail::ReadPlain(Vector3& value, const Data& data) {
    value = ReadFloats<3>(data);
}

void Detail::ReadPlain(Vector4& value, const Data& data) {
    value = ReadFloats<4>(data);
}

void Detail::ReadPlain(Quaternion& value, const Data& data) {
    // The item count picks the form: four items are a quaternion, and the rest is read as Euler
    // angles. Content puts w last while the constructor takes it first. Normalising makes [0, 0,
    // 0, 2] the same rotation as [0, 0, 0, 1].
    if (data.Items().size() == 4) {
        const Vector4 parts = ReadFloats<4>(data);
        value = glm::normalize(Quaternion(parts.w, parts.x, parts.y, parts.z));
    } else {
        value = FromEuler(ReadFloats<3>(data));
    }
}

void Detail::ReadPlain(Color& value, const Data& data) {
    if (data.IsList()) {
        // Three numbers leave out alpha, which becomes 1.
        const Vector4 parts = data.Items().size() == 3 ? Vector4(ReadFloats<3>(data), 1) : ReadFloats<4>(data);
        value = {parts.x, parts.y, parts.z, parts.w};
        return;
    }
    const std::optional<Color> color = Color::Parse(data.AsText());
    if (!color) data.Fail("expected a colour such as \"#58A845\", in quotes");
    value = *color;
}

void Detail::ReadPlain(Rect& value, const Data& data) {
    const Vector4 parts = ReadFloats<4>(data);
    value = {parts.x, parts.y, parts.z, parts.w};
}

void Detail::ReadPlain(Bounds& value, const Data& data) {
    data.RequireKeysAmong({"center", "size"});
    // The center may be left out but the size is read regardless. Bounds takes half sizes, so a
    // size of [2, 4, 6] is stored as (1, 2, 3).
    value = {data.Find("center") ? ReadFloats<3>(data["center"]) : Vector3(), ReadFloats<3>(data["size"]) / 2.0f};
}

void Detail::ReadPlain(LayerMask& value, const Data& data) {
    if (data.IsScalar()) {
        // The word "all" counts only when it stands alone; inside a list it goes to ReadLayer and
        // fails as an unknown layer.
        value = data.AsText() == "all" ? LayerMask::All() : LayerMask::Of(ReadLayer(data));
        return;
    }
    value = {};
    for (const Data& layer : data.Items()) value.bits |= LayerMask::Of(ReadLayer(layer)).bits;
}

std::int64_t Detail::ReadEnum(const EnumInfo& info, const Data& data) {
    const std::string& name = data.AsText();
    if (const auto number = ParseInt(name)) return *number;
    const auto found = std::ranges::find(info.names, name);
    if (found == info.names.end()) {
        const std::string nearest = SuggestNearest(name, info.names);
        data.Fail(SimpleTypeName(*info.type) + " has no value '" + name + "'" +
                  (nearest.empty() ? "; use " + QuotedList(info.names, "or") : nearest));
    }
    // `names` and `values` run in parallel, so the index of the name found selects its value.
    return info.values[found - info.names.begin()];
}

Owned<Object> Detail::ReadPolymorphic(const Data& data, WantedType wanted, ContentReader& reader) {
    if (data.IsNull()) return nullptr;
    const auto [name, fields] = SplitTyped(data);
    Owned<Object> object = TypeRegistry::Get().Create(name, wanted, data);
    // Looks up the class of the object just created, not the wanted type, so fields that only the
    // concrete class describes are read too.
    TypeRegistry::Get().Of(*object).Read(TypeInfo::AddressOf(*object), *fields, reader);
    return object;
}

Owned<Object> Detail::CopyPolymorphic(Object& source, CopyMap& copies) {
    const TypeInfo& type = TypeRegistry::Get().Of(source);
    Owned<Object> copy = type.create();
    // Registered before its fields are copied, so a reference from within the part back to the
    // part leads to the copy; CopyMap::Follow returns the original link for anything not
    // registered.
    copies.Add(source, *copy);
    type.Copy(TypeInfo::AddressOf(*copy), TypeInfo::AddressOf(source), copies);
    return copy;
}

void OperationCall::operator()(std::span<const Value> arguments) const {
    // Holds the target until the operation returns, even if the operation drops the other owners.
    // A target already gone ends the call quietly, whereas a live one without the operation
    // throws.
    const Owned<Object> pin(target);
    if (!pin) return;
    const OperationInfo* info = TypeRegistry::Get().Of(*pin).FindOperation(operation);
    if (!info) throw std::runtime_error(pin->TypeName() + " has no operation '" + operation + "'");
    info->call(TypeInfo::AddressOf(*pin), arguments);
}

void Codec<OperationCall>::Read(OperationCall& call, const Data& data, ContentReader& reader) {
    // Clears the old call first, so null content leaves one without a target, which does nothing
    // when called.
    call = {};
    if (!data.IsNull()) std::tie(call.target, call.operation) = reader.ResolveOperation(data);
}

void Codec<OperationCall>::Copy(OperationCall& to, const OperationCall& from, CopyMap& copies) {
    // Goes through the reference codec so that a target inside the copied tree becomes its copy;
    // plain assignment would keep calling the original.
    Codec<Ref<Object>>::Copy(to.target, from.target, copies);
    to.operation = from.operation;
}

}  // namespace Engine
