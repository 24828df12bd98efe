#pragma once

#include "engine/core/Global.h"
#include "engine/graphs/ActionNode.h"

namespace Testing {

/// What the `Note` nodes have written, each followed by a blank.
struct GraphNotes {
    static void Add(const std::string& note) { Engine::Global<GraphNotes>().text += note + " "; }
    static std::string Take() { return std::exchange(Engine::Global<GraphNotes>().text, ""); }

    std::string text;
};

/// `Note: $value` shows a test that it ran, and what it saw.
class Note : public Engine::ActionNode {
public:
    static void Describe(Engine::Type<Note>& type) { type.Field("value", &Note::_value).Shorthand("value"); }

private:
    void OnExecute() override {
        GraphNotes::Add(_value.Get().ToString());
        EndAction(true);
    }

    Engine::Parameter<Engine::Value> _value;
};

}  // namespace Testing
