#pragma once

#include "presentation/api/AUiViewNew.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace VEK::Pelora {

namespace Protobuf::Game {
class PlayerXpGainRankingResponse;
}

class RankingEntry;

/// The players by XP, a page at a time. It opens on the page that holds the player.
class RankingDialog : public AUiViewNew {
public:
    static void Describe(Type<RankingDialog>& type);

    void Show() { InitAsync(); }
    /// Logs its failure.
    Task<> InitAsync();
    Task<> OnClose() override;

private:
    void OnCreated() override;

    void UpdateRankingPage(int page);
    /// With a player id, the server picks that player's page.
    Task<> RequestRankingAsync(std::int64_t playerId, int page);
    void UpdateData(const Protobuf::Game::PlayerXpGainRankingResponse& ranking);
    void DisposeEntries();

    Ref<RankingEntry> _rankingEntryTemplate;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonPrev;
    Ref<Button> _buttonNext;
    Ref<Button> _buttonFirst;
    Ref<Button> _buttonLast;
    Ref<Label> _textPage;
    Ref<SceneObject> _entryHolder;
    Color _ownEntryColor;
    int _pageSize = 0;

    std::vector<Ref<RankingEntry>> _entries;
    // Both count from 0.
    int _page = 0;
    int _maxPage = 0;
};

}  // namespace VEK::Pelora
