#pragma once

#include "app/api/AssetCallbacks.h"
#include "content/api/ABalancingAsset.h"
#include "dialogue/api/QuestIndicatorType.h"
#include "world/api/ScriptableNpcAnimationState.h"
#include "world/api/ScriptableNpcLocation.h"

namespace VEK::Pelora {
class ILocalizationService;
}

namespace VEK::Pelora::Balancing {

class QuestTaskBalancingAsset : public ABalancingAsset,
                                public IPrepareAssetCallbackReceiver,
                                public IValidateAssetCallbackReceiver {
public:
    enum class QuestType {
        Unknown,
        TalkToNpc,
        UnlockBuilding,
        BuyResource,
        GatherResource,
        HarvestResourceOrWell,
        SellResource,
        GiveResourceToNpc,
        FulfillQuests,
        HaveResource,
    };

    /// A conversation that a character offers while the task is active.
    struct CharacterToConversation {
        static void Describe(Type<CharacterToConversation>& type);

        int CharacterId = 0;
        std::string ConversationGuid;
        std::string OpeningLineLocaKeyRef;
        bool HasFemaleOpeningLine = false;
        std::string FemaleOpeningLineLocaKeyRef;
        QuestIndicatorType Indicator = QuestIndicatorType::None;
    };

    /// Where a character stands while the task is active.
    struct CharacterLocation {
        static void Describe(Type<CharacterLocation>& type);

        int CharacterId = 0;
        bool ShouldHideCharacter = false;
        Ref<Pelora::ScriptableNpcLocation> ScriptableNpcLocation;
        Ref<Pelora::ScriptableNpcAnimationState> ScriptableNpcAnimationState;
    };

    struct InternalState {
        static void Describe(Type<InternalState>& type);

        bool DoesRequireInventoryCheck() const { return RequiredResourceId != 0; }

        QuestType TypeOfQuest = QuestType::Unknown;
        bool CanBeCompletedViaCompleteQuestTaskMessage = false;
        int RequiredResourceId = 0;
        int RequiredAmount = 0;
    };

    static void Describe(Type<QuestTaskBalancingAsset>& type);
    static Owned<QuestTaskBalancingAsset> Create(int id, std::string titleLocaKeyRef);

    const std::type_info& RecordClass() const override { return typeid(questTaskType); }

    const std::vector<CharacterLocation>& CharacterLocations() const { return _characterLocations; }
    const std::vector<CharacterToConversation>& Conversations() const { return _conversationsWhenTaskIsActive; }
    const InternalState& State() const { return _internalState; }

    Task<Ref<LocalizationKey>> GetDescriptionLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<LocalizationKey>> GetHelpLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    /// The finished text. Unlike the others, this fails when a load does.
    Task<std::string> GetTitleTextAsync(Ref<IAssetsLoader> assetsLoader, Ref<ILocalizationService> localizationService);

    /// Appends to the list.
    void WriteConversationsToCharacterId(int characterId, std::vector<CharacterToConversation>& list) const;
    /// Whether a conversation may complete the task now.
    bool CanUseCompleteQuestTaskMessage() const;

    PrepareAssetResult OnPrepareAsset() override { return PrepareAssetResult::AssetWasModified; }
    bool IsAssetValid(std::string& errorEncountered) override;

private:
    /// Each character that the task places or lets talk must be a row of the characters' table.
    void CheckCharactersExist(ContentCheck& check) const;
    /// A task done in a talk with the character that its row names offers its conversations there.
    void CheckConversationsAreWithItsCharacter(ContentCheck& check) const;
    /// A task done in a conversation lets the conversation complete it, with no more of a resource than one stack.
    void CheckConversationMayCompleteIt(ContentCheck& check) const;

    std::string _descriptionLocaKeyRef;
    std::string _helpLocaKeyRef;
    /// A format, whose {0} and {1} are the two texts below.
    std::string _titleLocaKeyRef;
    std::string _firstParamLocaKeyRef;
    std::string _secondParamLocaKeyRef;
    std::vector<CharacterToConversation> _conversationsWhenTaskIsActive;
    std::vector<CharacterLocation> _characterLocations;
    InternalState _internalState;
};

}  // namespace VEK::Pelora::Balancing
