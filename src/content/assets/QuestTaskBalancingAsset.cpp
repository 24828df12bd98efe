/*
 * Describes a quest task: its texts, the conversations and places it gives to characters, and the
 * rules by which a conversation may complete it. The checks compare these with the task's row of
 * the same id, so that a quest cannot wait for a talk that nobody offers or for an amount that
 * nobody can hold. In play, WriteConversationsToCharacterId collects what a character has to say,
 * and CanUseCompleteQuestTaskMessage tells whether the conversation may finish the task.
 * GetTitleTextAsync builds the title from a pattern and up to two parameters.
 */
#include "content/api/QuestTaskBalancingAsset.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/api/Toolbox.h"
#include "content/api/BalancingDataContainer.h"
#include "content/api/BalancingRecords.h"
#include "farming/api/IInventoryService.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora::Balancing {

void QuestTaskBalancingAsset::Describe(Type<QuestTaskBalancingAsset>& type) {
    // Besides Validate, three checks of its own are registered, because they need the tables or
    // other rows and not just this asset.
    type.Base<ABalancingAsset>()
        .Field("_descriptionLocaKeyRef", &QuestTaskBalancingAsset::_descriptionLocaKeyRef)
        .Field("_helpLocaKeyRef", &QuestTaskBalancingAsset::_helpLocaKeyRef)
        .Field("_titleLocaKeyRef", &QuestTaskBalancingAsset::_titleLocaKeyRef)
        .Field("_firstParamLocaKeyRef", &QuestTaskBalancingAsset::_firstParamLocaKeyRef)
        .Field("_secondParamLocaKeyRef", &QuestTaskBalancingAsset::_secondParamLocaKeyRef)
        .Field("_conversationsWhenTaskIsActive", &QuestTaskBalancingAsset::_conversationsWhenTaskIsActive)
        .Field("_characterLocations", &QuestTaskBalancingAsset::_characterLocations)
        .Field("_internalState", &QuestTaskBalancingAsset::_internalState)
        .Check(&QuestTaskBalancingAsset::Validate)
        .Check(&QuestTaskBalancingAsset::CheckCharactersExist)
        .Check(&QuestTaskBalancingAsset::CheckConversationsAreWithItsCharacter)
        .Check(&QuestTaskBalancingAsset::CheckConversationMayCompleteIt);
}

namespace {

/// Fails at the first of the places that content wrote, or at the asset.
[[noreturn]] void FailAt(const ContentCheck& check, const std::string& fault, std::initializer_list<Origin> places) {
    // The callers list the narrowest place first, such as a single field before the entry around
    // it, so the message points as closely as it can.
    for (const Origin& at : places) {
        if (at.file) at.Fail(fault);
    }
    check.Fail(fault);
}

}  // namespace

void QuestTaskBalancingAsset::CheckConversationsAreWithItsCharacter(ContentCheck& check) const {
    // The player is sent to the character that the row names, and a talk or give task is done only in a conversation:
    // one given to another character would finish the task away from the named one, or, where the named one has none,
    // leave the quest waiting for a talk that never comes.
    for (const Ref<BalancingDataContainer>& tables : check.All<BalancingDataContainer>()) {
        // Each container is checked by itself, and one that has no row for this task has nothing
        // to compare.
        const Ref<questTaskType> task = tables->GetBalancingDataWithId<questTaskType>(_id);
        if (!task) continue;
        // A talk task is looked at before a give task, and null means that the row names no
        // character. It points into the row, which task keeps alive, so OriginOf below is given
        // the row's own field.
        const int* named = task->taskTalkToNpc.characterIdSpecified           ? &task->taskTalkToNpc.characterId
                           : task->taskGiveResourceToNpc.characterIdSpecified ? &task->taskGiveResourceToNpc.characterId
                                                                              : nullptr;
        if (!named) continue;
        // Empty when the place of the row's value is unknown; the message then leaves out the
        // brackets.
        const std::string namedAt = OriginOf(*named).Where();
        const std::string byRow =
            fmt::format("{} {} names {} {}{}", TypeNameOf<questTaskType>(), _id, TypeNameOf<characterType>(), *named,
                        namedAt.empty() ? "" : " (" + namedAt + ")");
        // Whether the named character has a conversation at all; it decides which of the two
        // reasons below is given.
        const bool isOffered =
            std::ranges::count(_conversationsWhenTaskIsActive, *named, &CharacterToConversation::CharacterId) > 0;
        for (const CharacterToConversation& conversation : _conversationsWhenTaskIsActive) {
            // If the row names 3 and there are conversations for 3 and 5, the one for 5 fails
            // because it could finish the task too. If there is only the one for 5, it fails
            // because 3 would never offer the talk.
            if (conversation.CharacterId == *named) continue;
            const std::string why =
                isOffered ? fmt::format("to whom the player is sent; a talk with {} {} could finish the task as well",
                                        TypeNameOf<characterType>(), conversation.CharacterId)
                          : "who would then never offer the talk that the quest waits for";
            FailAt(check,
                   fmt::format("this conversation is given to {0} {1}, but {2}, {3}; give it the CharacterId {4}, or "
                               "name {0} {1} in the task",
                               TypeNameOf<characterType>(), conversation.CharacterId, byRow, why, *named),
                   {OriginOf(conversation.CharacterId), OriginOf(conversation)});
        }
        // Reached only with an empty list: a conversation for anyone else has already failed in
        // the loop, as FailAt does not return. With no entry to point at, the place given is the
        // list itself.
        if (!isOffered) {
            FailAt(check,
                   fmt::format("{}, who offers no conversation of it, so the quest would wait for a talk that never "
                               "comes; list one for CharacterId {} under _conversationsWhenTaskIsActive",
                               byRow, *named),
                   {OriginOf(_conversationsWhenTaskIsActive)});
        }
    }
}

void QuestTaskBalancingAsset::CheckConversationMayCompleteIt(ContentCheck& check) const {
    for (const Ref<BalancingDataContainer>& tables : check.All<BalancingDataContainer>()) {
        const Ref<questTaskType> task = tables->GetBalancingDataWithId<questTaskType>(_id);
        if (!task) continue;
        // The server completes a talk or give task only when its conversation asks, which it does only with the flag.
        const bool isTalk = task->taskTalkToNpc.characterIdSpecified;
        // A talk task is known by its character and a give task by its resource, so a give task
        // that names no character is still checked here.
        if ((isTalk || task->taskGiveResourceToNpc.resourceIdSpecified) &&
            !_internalState.CanBeCompletedViaCompleteQuestTaskMessage) {
            const std::string taskAt = OriginOf(*task).Where();
            FailAt(check,
                   fmt::format("{} {}{} is done in a conversation, which asks the server to complete it only when "
                               "the task allows that, so the quest would wait for ever; set "
                               "CanBeCompletedViaCompleteQuestTaskMessage: true under _internalState",
                               TypeNameOf<questTaskType>(), _id, taskAt.empty() ? "" : " (" + taskAt + ")"),
                   {OriginOf(_internalState.CanBeCompletedViaCompleteQuestTaskMessage), OriginOf(_internalState)});
        }
        // The conversation may complete the task only while the inventory holds the amount, which one stack caps.
        if (!_internalState.DoesRequireInventoryCheck()) continue;
        // The resource is taken from the same container as the task, so an amount is measured
        // against the stack size that goes with it.
        const Ref<resourceType> resource =
            tables->GetBalancingDataWithId<resourceType>(_internalState.RequiredResourceId);
        // An amount equal to the stack passes: with a stackSize of 10, 10 is accepted and 11
        // fails. A missing resource or a stackSize below 1 gives no cap to compare with and is
        // passed over here.
        if (!resource || resource->stackSize < 1 || _internalState.RequiredAmount <= resource->stackSize) continue;
        const std::string where = OriginOf(*resource).Where();
        FailAt(check,
               fmt::format("this task's conversation may complete it only while the player holds {} of {} {} ({}), "
                           "but one stack of it holds {}{}; ask for {} or fewer, or give the resource a larger "
                           "stackSize",
                           _internalState.RequiredAmount, TypeNameOf<resourceType>(), resource->id, resource->name,
                           resource->stackSize, where.empty() ? "" : ", at " + where, resource->stackSize),
               {OriginOf(_internalState.RequiredAmount), OriginOf(_internalState)});
    }
}

void QuestTaskBalancingAsset::CheckCharactersExist(ContentCheck& check) const {
    // The character is placed and offers its conversations by this id; an unknown one fails the scene's NPC placement.
    for (const CharacterLocation& location : _characterLocations) {
        // Applies to entries with ShouldHideCharacter as well: a character that is to be hidden
        // must still exist.
        RequireRowIfWritten<characterType>(check, location.CharacterId);
    }
    for (const CharacterToConversation& conversation : _conversationsWhenTaskIsActive) {
        RequireRowIfWritten<characterType>(check, conversation.CharacterId);
    }
}

Owned<QuestTaskBalancingAsset> QuestTaskBalancingAsset::Create(int id, std::string titleLocaKeyRef) {
    auto asset = MakeOwned<QuestTaskBalancingAsset>();
    asset->_id = id;
    asset->_titleLocaKeyRef = std::move(titleLocaKeyRef);
    return asset;
}

Task<Ref<LocalizationKey>> QuestTaskBalancingAsset::GetDescriptionLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _descriptionLocaKeyRef);
}

Task<Ref<LocalizationKey>> QuestTaskBalancingAsset::GetHelpLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _helpLocaKeyRef);
}

void QuestTaskBalancingAsset::CharacterToConversation::Describe(Type<CharacterToConversation>& type) {
    type.Field("CharacterId", &CharacterToConversation::CharacterId)
        .Field("ConversationGuid", &CharacterToConversation::ConversationGuid)
        .Field("OpeningLineLocaKeyRef", &CharacterToConversation::OpeningLineLocaKeyRef)
        .Field("HasFemaleOpeningLine", &CharacterToConversation::HasFemaleOpeningLine)
        .Field("FemaleOpeningLineLocaKeyRef", &CharacterToConversation::FemaleOpeningLineLocaKeyRef)
        .Field("Indicator", &CharacterToConversation::Indicator);
}

void QuestTaskBalancingAsset::CharacterLocation::Describe(Type<CharacterLocation>& type) {
    type.Field("CharacterId", &CharacterLocation::CharacterId)
        .Field("ShouldHideCharacter", &CharacterLocation::ShouldHideCharacter)
        .Field("ScriptableNpcLocation", &CharacterLocation::ScriptableNpcLocation)
        .Field("ScriptableNpcAnimationState", &CharacterLocation::ScriptableNpcAnimationState);
}

void QuestTaskBalancingAsset::InternalState::Describe(Type<InternalState>& type) {
    type.Field("TypeOfQuest", &InternalState::TypeOfQuest)
        .Field("CanBeCompletedViaCompleteQuestTaskMessage", &InternalState::CanBeCompletedViaCompleteQuestTaskMessage)
        .Field("RequiredResourceId", &InternalState::RequiredResourceId)
        .Field("RequiredAmount", &InternalState::RequiredAmount);
}

// A coroutine that reads members after its first await, so the asset must stay alive until the
// task is done; the loader and the service are held by value.
Task<std::string> QuestTaskBalancingAsset::GetTitleTextAsync(Ref<IAssetsLoader> assetsLoader,
                                                             Ref<ILocalizationService> localizationService) {
    const auto title = co_await assetsLoader->LoadAssetByGuidAsync<LocalizationKey>(_titleLocaKeyRef);
    FormatArguments args;
    // The order matters, as it gives each parameter its position in the title's pattern.
    for (const std::string* guid : {&_firstParamLocaKeyRef, &_secondParamLocaKeyRef}) {
        // Stops at the first empty reference instead of skipping it, so a second parameter without
        // a first is ignored and never slips into the first position.
        if (guid->empty()) break;
        const auto key = co_await assetsLoader->LoadAssetByGuidAsync<LocalizationKey>(*guid);
        args.emplace_back(localizationService->Text(key));
    }
    // Text is thus given two arguments in every case: with only the first parameter set, the list
    // grows from one to two, the other being a default value.
    args.resize(2);
    co_return localizationService->Text(title, args);
}

// Appends copies and does not clear the list, so a caller can gather the conversations of several
// tasks in one. They keep the order in which content lists them.
void QuestTaskBalancingAsset::WriteConversationsToCharacterId(int characterId,
                                                              std::vector<CharacterToConversation>& list) const {
    for (const CharacterToConversation& conversation : _conversationsWhenTaskIsActive) {
        if (conversation.CharacterId == characterId) list.push_back(conversation);
    }
}

bool QuestTaskBalancingAsset::CanUseCompleteQuestTaskMessage() const {
    // The flag comes first: without it no amount in the inventory helps.
    if (!_internalState.CanBeCompletedViaCompleteQuestTaskMessage) return false;
    // The inventory service is asked only when the task requires an amount. Holding exactly that
    // amount is enough: 5 of 5 passes, 4 does not.
    return !_internalState.DoesRequireInventoryCheck() ||
           Toolbox::Get<IInventoryService>()->GetItemAmount(_internalState.RequiredResourceId) >=
               _internalState.RequiredAmount;
}

bool QuestTaskBalancingAsset::IsAssetValid(std::string& errorEncountered) {
    // The type is the one thing required here; the other rules need the tables and have their own
    // checks. errorEncountered is not touched on success.
    if (_internalState.TypeOfQuest != QuestType::Unknown) return true;
    // The doubled braces are how fmt writes a literal brace; a single one would be read as a
    // placeholder.
    errorEncountered = fmt::format(
        "quest task {0} has no TypeOfQuest; give it one under _internalState, as in _internalState: {{TypeOfQuest: "
        "TalkToNpc}}, with one of TalkToNpc, UnlockBuilding, BuyResource, GatherResource, HarvestResourceOrWell, "
        "SellResource, GiveResourceToNpc, FulfillQuests, HaveResource",
        _id);
    return false;
}

}  // namespace VEK::Pelora::Balancing
