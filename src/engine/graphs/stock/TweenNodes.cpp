/*
 * Provides the actions that animate a property of the agent over time. Values of different kinds
 * are flattened to a Vector4 for the tween and turned back into the property's kind when written.
 * The derived nodes only pick the property, and PlayOn builds a channel that reads and writes it,
 * works out the end value and starts the tween. TweenAlpha builds its own channel when it has to
 * fade the alpha inside a colour.
 */
#include "engine/core/Strings.h"
#include "engine/graphs/TweenActionNode.h"
#include "engine/graphs/stock/StockNodes.h"
#include "engine/scene/Component.h"

namespace Engine::Stock {
namespace {

using Kind = Value::Kind;

// Flattens a value for the tween. Kinds that are not listed are taken as a single number, which
// ValueOf reads back from x.
Vector4 NumbersOf(const Value& value) {
    switch (value.GetKind()) {
        case Kind::Vector2:
        case Kind::Vector3:
        case Kind::Vector4: return value.As<Vector4>();
        case Kind::Color: return TweenNumbers(value.As<Color>());
        case Kind::Quaternion: return TweenNumbers(value.As<Quaternion>());
        default: return TweenNumbers(value.Number());
    }
}

// The way back from NumbersOf; `kind` has to be the kind that the numbers came from, or the
// components are misread.
Value ValueOf(Vector4 numbers, Kind kind) {
    switch (kind) {
        case Kind::Vector2:
        case Kind::Vector3:
        // A Vector2 or Vector3 kind also gets all four components here, and PlayOn hands them to
        // the property's setter like that.
        case Kind::Vector4: return numbers;
        case Kind::Color: return FromTweenNumbers<Color>(numbers);
        case Kind::Quaternion: return FromTweenNumbers<Quaternion>(numbers);
        default: return numbers.x;
    }
}

/// Plays `to` a value or `by` an offset. `from` jumps there first; alone, it plays back to where the target was.
class TweenNode : public TweenActionNode {
public:
    static void Describe(Type<TweenNode>& type) {
        type.Field("to", &TweenNode::_to)
            .Field("by", &TweenNode::_by)
            .Field("from", &TweenNode::_from)
            .Field("duration", &TweenNode::duration)
            .Field("delay", &TweenNode::delay)
            .Field("ease", &TweenNode::ease)
            .Field("loops", &TweenNode::loops)
            .Field("loopType", &TweenNode::loopType)
            .Field("wait", &TweenNode::waitsForTween)
            .Field("completeOnKill", &TweenNode::completeOnKill)
            .AfterRead([](TweenNode& node) {
                // `from` may stand alone or go with either of the others. Content that breaks
                // these rules is refused when it is read, not when the tween plays.
                if (!node._to.IsNone() && !node._by.IsNone())
                    throw std::runtime_error("a tween has 'to' or 'by', not both");
                if (node._to.IsNone() && node._by.IsNone() && node._from.IsNone())
                    throw std::runtime_error("a tween needs 'to', 'by' or 'from'");
            });
    }

    // Set on construction, so that an `ease` in the content replaces it.
    TweenNode() { ease = Ease::OutQuad; }

protected:
    /// `model` is a value of the channel's type.
    void PlayOn(const Ref<Object>& target, TweenChannel channel, const Value& model) {
        const auto numbers = [&](const Parameter<Value>& parameter) {
            // Converted to the model's kind first, so that the components mean the same as those
            // the channel reads and writes.
            return NumbersOf(ConvertLike(parameter.Get(), model));
        };
        // Read before `from` is written, because with `from` alone the end is the current value.
        // For a property at 1 with `from` 0, the end is 1, then 0 is written, and the tween goes
        // from 0 to 1. In the other order it would end at 0 and not move.
        const Vector4 end = !_to.IsNone() ? numbers(_to) : !_by.IsNone() ? numbers(_by) : channel.read();
        if (!_from.IsNone()) channel.write(numbers(_from));
        // With `by`, the end holds an offset, which SetRelative tells the tween. The channel is
        // moved away only here, after its last use.
        Play(Tween::Start(target, std::move(channel), end, duration.Get()).SetRelative(!_by.IsNone()));
    }

    void PlayOn(const MemberPath& property, TweenChannel::Kind kind = TweenChannel::Kind::Numbers) {
        const Ref<SceneObject> object = AgentObject();
        const Value model = property.Get(object);
        // The functions hold copies of the path and the object, since the tween goes on after this
        // call and callers pass temporary paths.
        TweenChannel channel{[=] { return NumbersOf(property.Get(object)); },
                             [=](Vector4 numbers) { property.Set(object, ValueOf(numbers, model.GetKind())); },
                             model.GetKind() == Kind::Quaternion ? TweenChannel::Kind::Rotation : kind};
        PlayOn(object, std::move(channel), model);
    }

private:
    Parameter<Value> _to;
    Parameter<Value> _by;
    Parameter<Value> _from;
};

class TweenProperty : public TweenNode {
public:
    static void Describe(Type<TweenProperty>& type) {
        type.Base<TweenNode>().Field("property", &TweenProperty::_property);
    }

private:
    void OnExecute() override { PlayOn(_property); }

    AgentPath<MemberPath::Use::Set> _property;
};

class TweenPosition : public TweenNode {
public:
    static void Describe(Type<TweenPosition>& type) {
        type.Base<TweenNode>().Field("world", &TweenPosition::_isInWorld);
    }

private:
    void OnExecute() override { PlayOn(MemberPath(_isInWorld ? "position" : "localPosition")); }

    bool _isInWorld = false;
};

class TweenScale : public TweenNode {
    void OnExecute() override { PlayOn(MemberPath("localScale")); }
};

class TweenRotation : public TweenNode {
    // Marks the three numbers as angles, so that the tween does not take them for plain numbers.
    void OnExecute() override { PlayOn(MemberPath("localEulerAngles"), TweenChannel::Kind::Angles); }
};

/// Fades the agent's first component that has an alpha, or else the first that has a colour.
class TweenAlpha : public TweenNode {
    void OnExecute() override {
        // All components are searched for an alpha before any is searched for a colour, so an
        // alpha on the last component wins over a colour on the first.
        if (const auto alpha = FindProperty("alpha")) return PlayOn(*alpha);
        const auto color = FindProperty("color");
        if (!color) throw std::runtime_error("'" + AgentObject()->Name() + "' has nothing to fade");
        const auto get = [color = *color, object = AgentObject()] { return color.Get(object).As<Color>(); };
        // Reads the colour again at each write and replaces only its alpha, so that changes made
        // to the other components during the fade are kept.
        const auto set = [get, color = *color, object = AgentObject()](Vector4 numbers) {
            color.Set(object, get().WithAlpha(numbers.x));
        };
        // The model 0.0f makes `to`, `by` and `from` plain numbers here, although the property is
        // a colour.
        PlayOn(AgentObject(), {[get] { return TweenNumbers(get().a); }, set}, 0.0f);
    }

    // Returns the path of the first matching property in component order, or nothing.
    std::optional<MemberPath> FindProperty(std::string_view name) const {
        for (const Owned<Component>& component : AgentObject()->ComponentsInPlace()) {
            const Component& candidate = *component;
            // The reference makes typeid give the component's actual class and not Component.
            // Classes that are not registered are skipped.
            const TypeInfo* type = TypeRegistry::Get().Find(typeid(candidate));
            if (!type) continue;
            for (const PropertyInfo& property : type->properties) {
                // A property without a setter cannot be animated and is passed over, even if its
                // name fits.
                if (property.set && EqualsIgnoringCase(property.name, name))
                    return MemberPath(type->name + "." + property.name);
            }
        }
        return std::nullopt;
    }
};

}  // namespace

void RegisterTweenNodes(TypeRegistry& types) {
    types.Add<TweenProperty, TweenPosition, TweenScale, TweenRotation, TweenAlpha>();
}

}  // namespace Engine::Stock
