/*
 * Shows the XP ranking page by page. The page buttons lead to UpdateRankingPage, which drops moves
 * that change nothing, and RequestRankingAsync fetches a page and swaps the rows. The current and
 * last page come from the reply, not from the click, and the rows are pooled objects that _entries
 * keeps until DisposeEntries returns them.
 */
#include "world/api/RankingDialog.h"

#include <fmt/core.h>
#include <algorithm>
#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "engine/ui/Button.h"
#include "net/api/ISendNetworkMessage.h"
#include "presentation/api/IUiServiceNew.h"
#include "world/api/IPlayerService.h"
#include "world/ranking/PlayerXpGainRankingMessage.h"
#include "world/ranking/RankingEntry.h"

namespace VEK::Pelora {

void RankingDialog::Describe(Type<RankingDialog>& type) {
    type.Base<AUiViewNew>()
        .Field("_rankingEntryTemplate", &RankingDialog::_rankingEntryTemplate)
        .Field("_buttonClose", &RankingDialog::_buttonClose)
        .Field("_buttonPrev", &RankingDialog::_buttonPrev)
        .Field("_buttonNext", &RankingDialog::_buttonNext)
        .Field("_buttonFirst", &RankingDialog::_buttonFirst)
        .Field("_buttonLast", &RankingDialog::_buttonLast)
        .Field("_textPage", &RankingDialog::_textPage)
        .Field("_entryHolder", &RankingDialog::_entryHolder)
        .Field("_ownEntryColor", &RankingDialog::_ownEntryColor)
        .Field("_pageSize", &RankingDialog::_pageSize);
}

void RankingDialog::OnCreated() {
    // The handlers read _page and _maxPage at the click, so they follow the latest reply.
    _buttonPrev->clicked.Add({this, [this] { UpdateRankingPage(_page - 1); }});
    _buttonNext->clicked.Add({this, [this] { UpdateRankingPage(_page + 1); }});
    _buttonFirst->clicked.Add({this, [this] { UpdateRankingPage(0); }});
    _buttonLast->clicked.Add({this, [this] { UpdateRankingPage(_maxPage); }});
    _buttonClose->clicked.Add({this, [this] { Toolbox::Get<IUiServiceNew>()->Close(this); }});
}

Task<> RankingDialog::InitAsync() {
    GetSceneObject()->SetActive(true);
    co_await RequestRankingAsync(Toolbox::Get<IPlayerService>()->PlayerId(), 0);
}

Task<> RankingDialog::OnClose() {
    DisposeEntries();
    co_return;
}

void RankingDialog::UpdateRankingPage(int page) {
    // Compares the page after limiting it to 0 to _maxPage. Previous on page 0 asks for -1, which
    // becomes 0 and equals _page, so nothing is sent.
    if (std::max(0, std::min(page, _maxPage)) != _page) RequestRankingAsync(0, page);
}

// Page turns do not await this task, so exceptions are logged here. The old rows go after the
// reply has come, so a failed request leaves them in place.
Task<> RankingDialog::RequestRankingAsync(std::int64_t playerId, int page) {
    try {
        const auto ranking = co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(
            PlayerXpGainRankingMessage::Create(_pageSize, playerId, page));
        DisposeEntries();  // also for the first page: a reply that came after the last close has left rows
        UpdateData(ranking);
    } catch (...) {
        Log::Exception<RankingDialog>(std::current_exception(), this);
    }
}

void RankingDialog::UpdateData(const Protobuf::Game::PlayerXpGainRankingResponse& ranking) {
    _page = ranking.pageid();
    _maxPage = ranking.maxpageid();
    for (const Protobuf::PlayerXpRankParam& row : ranking.entry()) {
        const Ref<RankingEntry> entry =
            Toolbox::Get<IPoolingService>()->GetOrCreateObject(_rankingEntryTemplate, _entryHolder);
        entry->Init(row);
        // Init does not touch the colour, so the player's own row is marked separately.
        if (row.playerid() == Toolbox::Get<IPlayerService>()->PlayerId()) entry->SetColor(_ownEntryColor);
        _entries.push_back(entry);
    }
    for (const Ref<Button>& button : {_buttonNext, _buttonLast}) button->SetInteractable(_page < _maxPage);
    for (const Ref<Button>& button : {_buttonPrev, _buttonFirst}) button->SetInteractable(_page > 0);
    // Page numbers start at 0 but are shown from 1: page 0 with last page 4 reads 1/5. Adding in
    // 64 bits keeps the largest int from overflowing.
    _textPage->SetText(fmt::format("{0}/{1}", std::int64_t{_page} + 1, std::int64_t{_maxPage} + 1));
}

void RankingDialog::DisposeEntries() {
    // Empties _entries before the loop, so a second call finds no rows to recycle twice.
    for (const Ref<RankingEntry>& entry : std::exchange(_entries, {})) {
        entry->Dispose();
        Toolbox::Get<IPoolingService>()->RecycleObject(_rankingEntryTemplate, entry);
    }
}

}  // namespace VEK::Pelora
