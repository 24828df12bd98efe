#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "net/schema/SubMessages.pb.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Button;
class GraphOwner;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora {

class AnyQuestUpdatedEvent;
class JournalViewQuest;
class JournalViewRef;

/// One task line of a message.
struct QuestHudMessageStatus : Object {
    int TaskId = 0;
    std::string Text;
    /// Empty for a task without a target amount.
    std::string Progress;
    bool Complete = false;
};

struct QuestHudMessage : Object {
    int QuestId = 0;
    std::string Title;
    /// The previous task, if there was one, then the current one.
    std::vector<Owned<QuestHudMessageStatus>> Statuses;
};

/// Posts a HUD message for each changed quest, and has its template's tree present it when its turn comes.
class QuestHudMessages : public Component {
public:
    static void Describe(Type<QuestHudMessages>& type);

    /// A message that cannot be built is logged, and completes at once.
    Task<> DisplayMessage(Protobuf::QuestParam questParam, std::optional<Protobuf::QuestTaskParam> taskParamOld,
                          Callback<> onComplete);
    void DisplayMessage(Owned<QuestHudMessage> message, Callback<> onComplete);
    Task<Owned<QuestHudMessageStatus>> GetMessageStatus(Protobuf::QuestTaskParam taskParam);

    /// The one being presented.
    Owned<QuestHudMessage> Message;

private:
    void OnCreated() override;
    Task<> InitializeAsync();
    void OnQuestsUpdated(const Owned<AnyQuestUpdatedEvent>& event);
    void OpenJournal() const;

    Ref<GraphOwner> _owner;
    Ref<Button> _button;
    Ref<JournalViewRef> _journalViewRef;
    std::string _completeSpriteGuid;
    Ref<LocalizationKey> _proportionalKey;

    // For the tree.
    Ref<SceneObject> _titleHolder;
    Ref<Label> _titleText;
    Ref<SceneObject> _messageHolder;
    Ref<Label> _messageText;
    Ref<Image> _messageBackground;
    Color _colorDefault;
    Color _colorComplete;
    Ref<Label> _statusText;
    Ref<Image> _statusImage;
    Ref<Sprite> _completeSprite;

    Ref<JournalViewQuest> _journalViewQuest;
};

}  // namespace VEK::Pelora
