#pragma once

#include "presentation/api/AUiViewNew.h"
#include "world/levels/LevelUpCardsView.h"

namespace Engine {
class GraphOwner;
}

namespace VEK::Pelora {

class ConversationActorView;

struct LevelUpDialogProperties {
    int NewLevel = 0;
    std::vector<LevelUpItem> SelectableItems;
};

/// Lets the player pick one reward for a new level.
class LevelUpDialog : public AUiViewNew {
public:
    static void Describe(Type<LevelUpDialog>& type);

    /// A failure is logged and closes the dialog.
    Task<> Show(LevelUpDialogProperties properties);
    /// The choice of the last `Show`; the dialog is closed by then. It fails when the dialog closes without one, and is
    /// cancelled when the dialog is destroyed unclosed, as at quit.
    Task<LevelUpItem> GetSelectedItemAsync() const { return _choice.GetTask(); }
    Task<> OnClose() override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnItemSelected(LevelUpItem item);
    void OnFinalSelectionClicked();
    void OnGraphFinished(bool didSucceed);
    void SetFinalSelection();
    void FailChoice();

    Ref<LevelUpCardsView> _cardsView;
    Ref<ConversationActorView> _conversationActorView;
    std::string _playerConversationActorGuid;
    Ref<Button> _button;
    Ref<Label> _levelText;
    Ref<Label> _selectRewardText;
    Ref<GraphOwner> _graphToRunWhenSelection;

    CompletionSource<LevelUpItem> _choice;
    LevelUpItem _levelUpItem;
    bool _isWaiting = false;
    RunCounter _shows;
};

}  // namespace VEK::Pelora
