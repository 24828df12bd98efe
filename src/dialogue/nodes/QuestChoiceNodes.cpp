/*
 * Offers choices whose texts, icons or conditions depend on quest data that has to be loaded. The
 * base node runs the fixed sequence: build the options, raise the choice request, check the
 * selected index and pass it to the derived node. Derived nodes supply the first and last step,
 * and an option's position in the list is the index they get back. Errors in either asynchronous
 * half are logged and stop the tree as failed, because nobody awaits those tasks.
 */
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/BalancingRecords.h"
#include "content/api/CharacterBalancingAsset.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/IBalancingService.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "content/api/ResourceBalancingAsset.h"
#include "dialogue/api/ConversationActor.h"
#include "dialogue/api/IConversationService.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/conversations/ConversationTypes.h"
#include "dialogue/nodes/SayNode.h"
#include "engine/render/Sprite.h"
#include "farming/api/IRequirementService.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {
namespace {

/// A choice whose options must be loaded first. Any failure, and having no options, fails the conversation.
class AQuestChoiceNode : public DialogueNode {
protected:
    using Options = std::vector<ConversationStatement>;

    // Returns the options in display order. An empty list is a valid answer and ends the
    // conversation as failed.
    virtual Task<Options> BuildOptionsAsync() = 0;
    // Called with an index already checked against the options, and only while the node is
    // current. It must see to it that the tree continues, now or through a callback.
    virtual Task<> OnChosenAsync(int index) = 0;

private:
    Status OnExecute() final {
        FailConversationWith(OfferAsync());
        return Status::Running;
    }

    Task<> OfferAsync() {
        const Options options = co_await BuildOptionsAsync();
        // Checked after the await because the tree may have left this node while the options
        // loaded; a request raised then would offer choices nobody waits for.
        if (options.empty() || !IsCurrent()) co_return StopTree(false);

        const int count = static_cast<int>(options.size());
        ChoiceRequest request{.actor = Actor(), .showLastStatement = FirstSource().As<SayTextNode>() != nullptr};
        // Captures the count by value, since the options live in this coroutine and are gone when
        // the player selects. The selection runs as a separate task and needs the same error
        // handling as the offer.
        request.onSelect = {this, [this, count](int index) { FailConversationWith(SelectAsync(index, count)); }};
        for (int i = 0; i < count; ++i) request.options.push_back({options[i].Copy(), i});
        Global<DialogueNotices>().choiceRequested.Raise(request);
    }

    Task<> SelectAsync(int index, int count) {
        // With two options, 0 and 1 pass, while -1 and 2 throw; the wrapper logs that and stops
        // the tree. The check comes before the test for being current, so a bad index is reported
        // in any case.
        if (index < 0 || index >= count)
            throw std::out_of_range(fmt::format("Quest OptionSelected {} > {}", index, count));
        if (IsCurrent()) co_await OnChosenAsync(index);
    }

    // Takes the task by value, so this coroutine keeps it alive until it ends. Callers drop the
    // returned task, which makes this the last place to catch an exception.
    Task<> FailConversationWith(Task<> step) {
        try {
            co_await step;
        } catch (...) {
            LogFailure(std::current_exception());
            StopTree(false);
        }
    }
};

struct FixedChoice {
    static void Describe(Type<FixedChoice>& type) {
        type.Field("Key", &FixedChoice::Key).Field("Conversation", &FixedChoice::Conversation);
    }

    Ref<LocalizationKey> Key;
    std::string Conversation;
};

/// Offers the actor's quest conversations, then the fixed ones. When the chosen one fails, the tree ends.
class QuestMultipleChoiceNode : public AQuestChoiceNode {
public:
    static void Describe(Type<QuestMultipleChoiceNode>& type) {
        type.Field("_choices", &QuestMultipleChoiceNode::_choices);
    }

    std::vector<FixedChoice> _choices;

private:
    Task<Options> BuildOptionsAsync() override {
        // The node can run more than once. Entries left from an earlier run would shift the list
        // against the new options and start the wrong conversation.
        _conversations.clear();
        Options options;
        const auto actor = Actor().As<ConversationActor>();
        // Without a ConversationActor the fixed choices are not offered either: the empty list
        // ends the conversation.
        if (!actor) co_return options;
        for (const QuestConversationContainer& offer :
             Toolbox::Get<IQuestService>()->GetQuestConversationsForCharacter(actor->Balancing()->Id())) {
            options.push_back(co_await BuildQuestOptionAsync(offer));
            // Pushed in step with the option, here and for the fixed choices, so both lists share
            // their indices. With two quest offers and one fixed choice, index 2 starts the fixed
            // one.
            _conversations.push_back(offer.NodeConversationGuid);
        }
        for (const FixedChoice& choice : _choices) {
            options.emplace_back().Key = choice.Key;
            _conversations.push_back(choice.Conversation);
        }
        co_return options;
    }

    // Takes the offer by value because the coroutine still reads it after its first suspension,
    // when a reference might no longer be valid.
    static Task<ConversationStatement> BuildQuestOptionAsync(QuestConversationContainer offer) {
        const auto loader = Toolbox::Get<IAssetsLoader>();
        const auto texts = Toolbox::Get<ILocalizationService>();
        // Not awaited yet, so that it can be awaited together with the title and the combiner;
        // both branches below do await it.
        const auto opener = loader->LoadAssetByGuidAsync<LocalizationKey>(offer.LineOpenerLocaKeyGuid);
        ConversationStatement option;
        // A quest without a title key is still offered, with the opener alone as its text, and the
        // gap is logged.
        if (offer.QuestTitleLocaKeyGuid.empty()) {
            option.SetText(texts->Text(co_await opener));
            Log::Error<QuestMultipleChoiceNode>(
                fmt::format("QuestTitleLocaKeyGuid missing for quest with id: {}", offer.QuestId));
        } else {
            const auto title = loader->LoadAssetByGuidAsync<LocalizationKey>(offer.QuestTitleLocaKeyGuid);
            const auto combiner = loader->LoadAssetByGuidAsync<LocalizationKey>(offer.CombinerLocaKeyGuid);
            co_await WhenAll(opener, title, combiner);
            // Argument order matters: the combining text receives the title first and the opener
            // second.
            option.SetText(texts->Text(combiner.Result(),
                                       FormatArguments{texts->Text(title.Result()), texts->Text(opener.Result())}));
        }
        // Result can be read here because either branch has finished the opener by now.
        option.Key = opener.Result();
        if (offer.IconGuid) option.Icon = co_await loader->LoadAssetByGuidAsync<Sprite>(*offer.IconGuid);
        co_return option;
    }

    // The outputs tell how the conversation ended, not which option was picked: option 3 ending
    // well continues with output 0. Returning the task lets a failed start reach the error
    // handling of the base.
    Task<> OnChosenAsync(int index) override {
        return Toolbox::Get<IConversationService>()->StartConversationAsync(
            _conversations.at(index), {this, [this](bool success) { Continue(success ? 0 : 1); }});
    }

    std::vector<std::string> _conversations;  ///< by option
};

/// Asks whether the player hands over what a task wants: yes is output 0, no is output 1.
class QuestGiveToNode : public AQuestChoiceNode {
public:
    static void Describe(Type<QuestGiveToNode>& type) {
        type.Field("InQuestTask", &QuestGiveToNode::InQuestTask)
            .Field("InYesKey", &QuestGiveToNode::InYesKey)
            .Field("InNoKey", &QuestGiveToNode::InNoKey);
    }

    Parameter<Ref<Balancing::QuestTaskBalancingAsset>> InQuestTask;
    Parameter<Ref<LocalizationKey>> InYesKey;
    Parameter<Ref<LocalizationKey>> InNoKey;

private:
    static constexpr int kChoiceCount = 2;

    Task<Options> BuildOptionsAsync() override {
        const int taskId = InQuestTask->Id();
        const auto quests = Toolbox::Get<IQuestService>();
        const auto texts = Toolbox::Get<ILocalizationService>();
        const auto requirements = Toolbox::Get<IRequirementService>();
        Options options(kChoiceCount);
        // The list gets its full size up front, so this reference stays valid across the awaits
        // below; adding options later could invalidate it.
        ConversationStatement& yes = options[0];
        yes.Key = InYesKey.Get();
        // A task that cannot be completed yet still shows its yes option, but disabled, so the
        // player can see what is wanted.
        yes.Disabled = !quests->GetQuestTaskInfo(taskId).BalancingAsset->CanUseCompleteQuestTaskMessage();
        options[1].Key = InNoKey.Get();

        // Copies the record's data, which is used again after the awaits.
        const auto give = Toolbox::Get<Balancing::IBalancingService>()
                              ->GetBalancingDataWithId<questTaskType>(taskId)
                              ->taskGiveResourceToNpc;
        const auto resource = co_await Toolbox::Get<Balancing::IBalancingAssetMappingService>()
                                  ->GetAssetOfTypeAsync<Balancing::ResourceBalancingAsset>(give.resourceId);
        const auto name = co_await resource->GetNameLocaKeyAsync(Toolbox::Get<IAssetsLoader>());
        // Reads yes.Key, so that must be set first. The amount is the one in the balancing data,
        // not what the player still lacks.
        yes.SetText(
            quests->GetGiveToCombinedText(texts->Text(yes.Key), texts->Number(give.amount, 0), texts->Text(name)));

        const resourceAmountType cost{give.resourceId, give.resourceIdSpecified, give.amount, give.amountSpecified};
        // Built whether or not the option is disabled, from the same resource and amount that the
        // option text names.
        yes.DisabledMsg =
            co_await requirements->GetExpectedFloatingTextAsync(requirements->GetRequirementDetails({.Costs = {cost}}));
        co_return options;
    }

    // Yes is option 0 and no is option 1, so the index serves directly as the output number.
    Task<> OnChosenAsync(int index) override { co_return Continue(index); }
};

}  // namespace

void RegisterQuestChoiceNodes(TypeRegistry& types) {
    types.Add<QuestMultipleChoiceNode, QuestGiveToNode>();
}

}  // namespace VEK::Pelora
