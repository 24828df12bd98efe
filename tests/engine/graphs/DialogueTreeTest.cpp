/*
 * Runs dialogue trees between two actors, Ann and Bob, and checks the notes left by nodes, choice
 * requests and the end. Ask raises a request and stays running; the fixture's listener stores the
 * request's callback in answer, and a test calls that with the number of an output to move the
 * tree on. Every Talk puts a new tree into the same owner, so a callback kept from one talk can be
 * tried on the next.
 */
#include "engine/graphs/DialogueTree.h"

#include "GraphFixture.h"

namespace {

using namespace Engine;
using namespace Testing;

class Ask : public DialogueNode {
    Status OnExecute() override {
        Global<DialogueNotices>().choiceRequested.Raise({.actor = Actor(), .onSelect = {this, &Ask::Continue}});
        return Status::Running;
    }
};

class DialogueTreeTest : public GraphFixture {
protected:
    DialogueTreeTest() {
        Register<Ask>();
        Global<DialogueNotices>().finished.Add([] { GraphNotes::Add("finished"); });
        Global<DialogueNotices>().choiceRequested.Add([this](const ChoiceRequest& request) {
            GraphNotes::Add(request.actor->Name() + "?");
            answer = request.onSelect;
        });
    }

    void Talk(const std::string& nodes) {
        // A new folder for each talk keeps the content paths apart when a test talks several
        // times.
        const std::string folder = "t" + std::to_string(++_count);
        AddContent({{folder + "/ann.yaml", "template: {name: Ann, DialogueActor: }"},
                    {folder + "/bob.yaml", "template: {name: Bob, DialogueActor: }"},
                    {folder + "/talk.yaml",
                     fmt::format("{{asset: DialogueTree, actors: {{Ann: {0}/ann, Bob: {0}/bob}}, nodes: {1}}}", folder,
                                 nodes)}});
        const auto tree = Load<DialogueTree>(folder + "/talk");
        owner->SetGraph(tree->Clone());
        // The first actor listed, Ann, starts the dialogue, and a node that names no actor speaks
        // as her.
        owner->StartDialogue(tree->ActorParameters()[0].actor,
                             [](bool success) { GraphNotes::Add(success ? "=True" : "=False"); });
    }

    Ref<DialogueTreeOwner> owner = Spawn("DialogueTreeOwner:")->GetComponent<DialogueTreeOwner>();
    Callback<void(int)> answer;

private:
    int _count = 0;
};

TEST_F(DialogueTreeTest, BranchesRejoinAndJumpAndAMissingOutputEndsWithSuccess) {
    Talk("[Ask: {label: top, actor: Bob, outputs: [[Note: a], [Note: b, GoTo: top], []]}, Ask, Note: never]");
    // Output 1 notes b and jumps back to Bob's question; output 0 notes a and rejoins the list at
    // Ann's. Her Ask has no output 1, so the last answer ends the tree and Note: never is not
    // reached.
    for (const int output : {1, 0, 1}) answer(output);
    EXPECT_EQ(GraphNotes::Take(), "Bob? b Bob? a Ann? finished =True ");
}

TEST_F(DialogueTreeTest, ActionsAndConditionsChooseTheirOutputs) {
    // A failing action ends the dialogue with failure unless it has an else branch to take,
    // whereas a bare condition that does not hold ends it with success.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "finished =True "},
        {"[Fail, Note: a]", "finished =False "},
        {"[Fail: {then: [Note: a], else: [Note: b]}, Note: c]", "b c finished =True "},
        {"[If: {condition: {Less: [2, 1]}, then: [Note: a]}, Note: b]", "b finished =True "},
        {"[Less: [2, 1], Note: a]", "finished =True "},
        {"[GetProperty: {actor: Bob, property: name, result: $who}, Note: $who, Finish: false, Note: a]",
         "Bob finished =False "},
    };
    for (const auto& [nodes, notes] : cases) {
        Talk(nodes);
        EXPECT_EQ(GraphNotes::Take(), notes) << nodes;
    }
}

TEST_F(DialogueTreeTest, StoppingInterruptsThenAnnouncesAndOldRequestsMoveNothing) {
    Talk("[Ask, Slow: 500, Slow: 9000]");
    const auto oldAnswer = answer;
    answer(0);
    // One second outlasts Slow: 500, so the second Slow is running when the old answer comes, and
    // that answer must not push it on.
    Step(1, 1);
    oldAnswer(0);
    owner->StopBehaviour(false);
    EXPECT_EQ(GraphNotes::Take(), "Ann? start stop start stop finished =False ");

    Talk("[Ask, Note: a]");
    // This callback belongs to the Ask of the first talk, so the new one keeps waiting and a is
    // not noted.
    oldAnswer(0);
    EXPECT_EQ(GraphNotes::Take(), "Ann? ");
}

TEST_F(DialogueTreeTest, ACircleThatNeverWaitsFailsTheTree) {
    // Both nodes finish at once, so without a check the jump would go round forever inside the
    // start call.
    Talk("[Try: {label: again}, GoTo: again]");
    EXPECT_EQ(GraphNotes::Take(), "finished =False ");
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("circle"));
}

TEST_F(DialogueTreeTest, ThePackerRefusesUnknownActorsAndLabels) {
    // Bob is an actor in the first row and a label in the second.
    for (const char* nodes : {"[Ask: {actor: Bbo}]", "[Ask: {label: Bob}, GoTo: Bbo]"}) {
        EXPECT_THAT([&] { Talk(nodes); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("did you mean 'Bob'?")));
    }
}

}  // namespace
