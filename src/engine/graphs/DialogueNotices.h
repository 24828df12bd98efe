#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"

namespace Engine {

class DialogueTree;

/// Someone who speaks in dialogues: a component of a template, which is never instantiated.
class DialogueActor : public Component {};

/// One line or choice. A game derives its own from it.
class Statement {
public:
    virtual ~Statement() = default;
    virtual std::string Text() const = 0;
};

struct SubtitlesRequest {
    Ref<DialogueActor> actor;
    std::shared_ptr<Statement> statement;
    Callback<> onContinue;
};

struct ChoiceRequest {
    struct Option {
        std::shared_ptr<Statement> statement;
        int index = 0;  ///< what `onSelect` takes for it
    };

    Ref<DialogueActor> actor;
    std::vector<Option> options;
    float availableTime = 0;  ///< seconds; 0 for no limit
    Callback<void(int)> onSelect;
    bool showLastStatement = false;
};

/// What every dialogue tree announces, through `Global<DialogueNotices>()`. Nodes raise the two requests themselves.
struct DialogueNotices {
    Signal<Ref<DialogueTree>> started;
    Signal<Ref<DialogueTree>> paused;
    Signal<Ref<DialogueTree>> finished;
    Signal<const SubtitlesRequest&> subtitlesRequested;
    Signal<const ChoiceRequest&> choiceRequested;
};

}  // namespace Engine
