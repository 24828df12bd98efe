/*
 * Shows the player's name, level and experience, and handles the ranking and support buttons. Init
 * fills the labels from the player service and leaves the experience bar to UpdateXp. The ranking
 * opens as a dialog over the book; support opens in a browser, or shows its address in a message
 * if that does not work.
 */
#include "dialogue/journal/JournalPageSettings.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "dialogue/journal/JournalBook.h"
#include "engine/core/Application.h"
#include "engine/system/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "net/api/IClientGatewayAddress.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/api/MessageDialog.h"
#include "presentation/api/ProgressBar.h"
#include "world/api/IPlayerService.h"
#include "world/api/RankingDialog.h"

namespace VEK::Pelora {

void JournalPageSettings::Describe(Type<JournalPageSettings>& type) {
    type.Field("_rankingDialogGuid", &JournalPageSettings::_rankingDialogGuid)
        .Field("_nameText", &JournalPageSettings::_nameText)
        .Field("_levelText", &JournalPageSettings::_levelText)
        .Field("_xpText", &JournalPageSettings::_xpText)
        .Field("_progressBar", &JournalPageSettings::_progressBar)
        .Field("_proportionalKey", &JournalPageSettings::_proportionalKey)
        .Field("_rankingButton", &JournalPageSettings::_rankingButton)
        .Field("_supportButton", &JournalPageSettings::_supportButton)
        .Field("_supportUrlKey", &JournalPageSettings::_supportUrlKey)
        .Field("_messageDialogGuid", &JournalPageSettings::_messageDialogGuid)
        .Field("_supportTitleKey", &JournalPageSettings::_supportTitleKey)
        .Field("_noBrowserKey", &JournalPageSettings::_noBrowserKey)
        .Field("_closeKey", &JournalPageSettings::_closeKey);
}

void JournalPageSettings::OnCreated() {
    // Added on creation and not in Init, so filling the page again does not double the listeners.
    _rankingButton->clicked.Add({this, &JournalPageSettings::OpenRankingAsync});
    _supportButton->clicked.Add({this, &JournalPageSettings::OpenSupportAsync});
}

void JournalPageSettings::Init() {
    const Ref<IPlayerService> player = Toolbox::Get<IPlayerService>();
    _nameText->SetText(player->PlayerName());
    _levelText->SetText(std::to_string(player->Level()));
    UpdateXp();
}

void JournalPageSettings::UpdateXp() {
    const LevelDifference standing = Toolbox::Get<IPlayerService>()->Standing();
    const std::int64_t xp = standing.LevelCurrentXp;
    // At a level without an upper limit, the current experience stands in for the goal, so the
    // label shows the same number twice and the bar is full.
    const std::int64_t next = standing.LevelMaxXp == LevelDifference::kInfiniteXp ? xp : standing.LevelMaxXp;
    const std::int64_t span = next - standing.LevelMinXp;
    _xpText->SetText(Toolbox::Get<ILocalizationService>()->Text(_proportionalKey, {xp, next}));
    // The label uses total values, the bar only the part within the level: from 100 to 300 with
    // 150 reached, it reads 150 and 300 while the bar stands at 50 / 200 = 0.25. A span below 1
    // would divide by zero or turn negative, so it counts as full.
    _progressBar->SetProgress(span >= 1 ? static_cast<float>(xp - standing.LevelMinXp) / static_cast<float>(span) : 1);
}

Task<> JournalPageSettings::OpenRankingAsync() {
    try {
        const auto ranking = co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<RankingDialog>(_rankingDialogGuid);
        ranking->Show();
        // The page may also stand outside a book. MakeWayFor comes after Show because it stops at
        // once unless the ranking is the active view, and it is not awaited, so this handler does
        // not last until the ranking closes.
        if (const Ref<JournalBook> book = GetSceneObject()->GetComponentInParent<JournalBook>())
            book->MakeWayFor(ranking);
    } catch (...) {
        Log::Exception<JournalPageSettings>();
    }
}

std::string JournalPageSettings::GetSupportUrl() const {
    const Ref<IPlayerService> player = Toolbox::Get<IPlayerService>();
    // The address is itself a localized text, so it can differ by language; its placeholders must
    // fit this order of id, version and name. Version and name are escaped because they may hold
    // characters with a meaning in an address; the id is only a number.
    return Toolbox::Get<ILocalizationService>()->Text(
        _supportUrlKey,
        {std::to_string(player->PlayerId()), EscapeUrl(Application::kVersion), EscapeUrl(player->PlayerName())});
}

Task<> JournalPageSettings::OpenSupportAsync() {
    // Changed below if it is only a path: "/help" gets the gateway's address put in front, with no
    // slash added between them.
    std::string url = GetSupportUrl();
    // An address that begins with "/" lies on the gateway, such as a local server's help page.
    if (const Ref<IClientGatewayAddress> gateway = Toolbox::Get<IClientGatewayAddress>();
        url.starts_with('/') && gateway)
        url.insert(0, gateway->GatewayUrl());
    // From here on no browser could be opened, so the dialog shows the complete address for the
    // player to use elsewhere.
    if (co_await OpenUrlAsync(url)) co_return;
    try {
        const auto texts = Toolbox::Get<ILocalizationService>();
        const auto dialog = co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<MessageDialog>(_messageDialogGuid);
        dialog->Show({.Title = texts->Text(_supportTitleKey),
                      .Content = texts->Text(_noBrowserKey),
                      .UnderContent = url,
                      .ButtonText = texts->Text(_closeKey),
                      .ShouldCloseOnPress = true});
    } catch (...) {
        // A dialog that cannot be loaded is only logged; the click then has no visible effect.
        Log::Exception<JournalPageSettings>();
    }
}

void JournalPageExtras::Describe(Type<JournalPageExtras>& type) {
    type.Field("_titleText", &JournalPageExtras::_titleText).Field("_messageText", &JournalPageExtras::_messageText);
}

}  // namespace VEK::Pelora
