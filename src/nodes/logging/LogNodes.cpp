/*
 * Provides the graph nodes that log a message or a variable's value. Both build their text, pass
 * it to Write, which checks the level and drops everything below an error, and then end their
 * action. The classes are private to this file and become usable through RegisterLogNodes.
 */
#include "app/api/Log.h"
#include "engine/graphs/ActionNode.h"
#include "nodes/NodeFamilies.h"

namespace VEK::Pelora::NodeGraph {
namespace {

// Write checks the range from Debug to Error, so a new level must lie between these two or the
// check must change.
enum class LogType { Debug, Warning, Error };

// An empty value and a reference to nothing both print as "null", which spares ToString those
// cases.
std::string TextOf(const Value& value) {
    const bool isNothing = value.IsEmpty() || (value.GetKind() == Value::Kind::Reference && !value.Reference());
    return isNothing ? "null" : value.ToString();
}

/// Only errors are written.
template <class Node>
void Write(LogType type, const std::string& text, const Node& node) {
    // An enum variable can hold a number that names no enumerator. The check comes first, so such
    // a level throws instead of being dropped like Debug.
    if (type < LogType::Debug || type > LogType::Error)
        throw std::out_of_range("logType is out of range: " + EnumName(type));
    if (type == LogType::Error) Log::Error<Node>(text, node.AgentObject().Get());
}

/// Each "{}" of the message takes the next parameter.
class LogText : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<LogText>& type) {
        type.Field("InMessage", &LogText::InMessage)
            .Field("InLogType", &LogText::InLogType)
            .Field("InParameters", &LogText::InParameters)
            .Field("InShouldSucceed", &LogText::InShouldSucceed);
    }
    std::string Info() const override {
        return fmt::format("Log.{}<{}>({}, {})", EnumName(InLogType.Get()), "LogText", BuildText(), AgentInfo());
    }

    Parameter<std::string> InMessage{"Hello world!"};
    Parameter<LogType> InLogType{LogType::Debug};
    std::vector<Parameter<Value>> InParameters;
    // Becomes the outcome of the action, so a log node can also make its branch fail on purpose.
    Parameter<bool> InShouldSucceed{true};

private:
    void OnExecute() override {
        Write<LogText>(InLogType.Get(), BuildText(), *this);
        EndAction(InShouldSucceed.Get());
    }

    std::string BuildText() const {
        std::string text = InMessage.Get();
        std::size_t position = 0;
        for (const Parameter<Value>& parameter : InParameters) {
            // Parameters beyond the last "{}" are ignored, and a "{}" without a parameter stays in
            // the text.
            position = text.find("{}", position);
            if (position == std::string::npos) break;
            const std::string inserted = TextOf(parameter.Get());
            text.replace(position, 2, inserted);
            // Moves past the inserted text, so that a "{}" inside it is not filled in turn: "{}
            // hit {}" with the values "{}" and 5 gives "{} hit 5".
            position += inserted.size();
        }
        return text;
    }
};

class LogVariableValue : public ActionNode {
public:
    static void Describe(Type<LogVariableValue>& type) {
        type.Field("InVariable", &LogVariableValue::InVariable)
            .Field("InAdditionalMessage", &LogVariableValue::InAdditionalMessage)
            .Field("InLogType", &LogVariableValue::InLogType);
    }
    std::string Info() const override {
        return fmt::format("Log<{}> {} {}", EnumName(InLogType.Get()), InAdditionalMessage, InVariable);
    }

    Parameter<Value> InVariable;
    Parameter<std::string> InAdditionalMessage;
    Parameter<LogType> InLogType{LogType::Debug};

private:
    void OnExecute() override {
        std::string text = fmt::format("{}: {}", InVariable, TextOf(InVariable.Get()));
        // With the additional message "Spawn", the line begins with "Spawn - "; without one, the
        // separator is left out too.
        if (!InAdditionalMessage.Get().empty()) text = InAdditionalMessage.Get() + " - " + text;
        Write<LogVariableValue>(InLogType.Get(), text, *this);
        EndAction(true);
    }
};

}  // namespace

void RegisterLogNodes(TypeRegistry& types) {
    types.Add<LogText, LogVariableValue>();
}

}  // namespace VEK::Pelora::NodeGraph
