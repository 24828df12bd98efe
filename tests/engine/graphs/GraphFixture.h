/*
 * Gives the graph tests a fixture that starts a graph on a spawned object and records what happens
 * as text, with a component and a slow node for the graphs to work on. Nodes and end callbacks add
 * words to the common GraphNotes, and whoever takes them empties the store for the next check.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/graphs/GraphOwner.h"
#include "support/EngineTest.h"
#include "support/GraphProbes.h"

namespace Testing {

class Lamp : public Engine::Component {
public:
    enum class Mode { Off, Dim, Bright };

    static void Describe(Engine::Type<Lamp>& type) {
        type.Property("mode", &Lamp::mode)
            .Property("color", &Lamp::color)
            .Property("watts", &Lamp::Watts)
            .Operation("Switch", &Lamp::Switch);
    }

    // Described without a setter, which makes it the read-only property that graphs are refused to
    // write.
    int Watts() const { return 40; }
    void Switch(Mode next) { mode = next; }

    Mode mode = Mode::Off;
    Engine::Color color{1, 0, 0, 1};
};

/// Notes when it starts and stops, and succeeds after its time.
class Slow : public Engine::ActionNodeOn<Engine::SceneObject> {
public:
    static void Describe(Engine::Type<Slow>& type) {
        type.Field("milliseconds", &Slow::_milliseconds).Shorthand("milliseconds");
    }

private:
    Engine::Task<bool> OnExecuteAsync() override {
        GraphNotes::Add("start");
        co_await Engine::Delay(_milliseconds.Get());
        co_return true;
    }
    // A node should no longer count as running when it is stopped; the longer word would break the
    // expected strings.
    void OnStop() override { GraphNotes::Add(IsRunning() ? "stop-while-running" : "stop"); }

    Engine::Parameter<int> _milliseconds;
};

class GraphFixture : public EngineTest {
protected:
    GraphFixture() { Register<Note, Slow, Lamp>(); }

    /// Its end is noted as "=True" or "=False".
    static void Start(const Engine::Ref<Engine::SceneObject>& object) {
        object->GetComponent<Engine::GraphOwner>()->StartBehaviour(
            [](bool success) { GraphNotes::Add("=" + Engine::Value(success).ToString()); });
    }

    /// The notes of the start and of each frame after it, with "| " between frames.
    std::string Trace(const std::string& yaml, int frames = 0) {
        const auto object = Spawn(yaml);
        Start(object);
        for (int i = 0; i < frames; ++i) {
            GraphNotes::Add("|");
            Step(1, 0.25f);
        }
        const std::string notes = GraphNotes::Take();
        // Comes after the notes are taken, because destroying the object can stop a running node;
        // the second Take throws those notes away. The object may already be gone if its tree
        // destroyed it.
        if (object) object->DestroyNow();
        GraphNotes::Take();
        return notes;
    }
};

}  // namespace Testing
