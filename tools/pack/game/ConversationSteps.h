#pragma once

#include <string>
#include <vector>

#include "engine/core/Data.h"

namespace Pack {

/// A conversation's nodes as the dialogue runner lays them out: one step for each node, each output leading to the
/// step that follows it in the list (or after the node that holds the list), and a GoTo to the node of its label.
struct ConversationSteps {
    static constexpr int kEnd = -1;

    struct Step {
        std::string type;
        const Engine::Data* node;
        Engine::Origin at;
        /// The step that each output leads to, or kEnd, where the conversation ends with success.
        std::vector<int> outputs;
    };

    explicit ConversationSteps(const Engine::Data* nodes);

    /// Null where no step is that node.
    const Step* StepOf(const Engine::Data& node) const;
    /// The step's index, or kEnd.
    int IndexOf(const Engine::Data& node) const;

    std::vector<Step> steps;

private:
    struct LooseEnd {
        int step;
        int output;
    };

    std::vector<LooseEnd> ReadList(const Engine::Data& list, std::vector<LooseEnd> ends);
    std::vector<LooseEnd> ReadStep(const Engine::Data& item);

    std::vector<std::pair<std::string, int>> _labels;
    std::vector<std::pair<int, std::string>> _jumps;
};

}  // namespace Pack
