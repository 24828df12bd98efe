#include "dialogue/journal/JournalPageSettings.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "engine/core/Application.h"
#include "engine/system/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/IUiServiceNew.h"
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
        .Field("_supportUrlKey", &JournalPageSettings::_supportUrlKey);
}

void JournalPageSettings::OnCreated() {
    _rankingButton->clicked.Add({this, &JournalPageSettings::OpenRankingAsync});
    _supportButton->clicked.Add({this, &JournalPageSettings::OpenSupport});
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
    const std::int64_t next = standing.LevelMaxXp == LevelDifference::kInfiniteXp ? xp : standing.LevelMaxXp;
    const std::int64_t span = next - standing.LevelMinXp;
    _xpText->SetText(Toolbox::Get<ILocalizationService>()->Text(_proportionalKey, {xp, next}));
    _progressBar->SetProgress(span >= 1 ? static_cast<float>(xp - standing.LevelMinXp) / static_cast<float>(span) : 1);
}

Task<> JournalPageSettings::OpenRankingAsync() {
    try {
        (co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<RankingDialog>(_rankingDialogGuid))->Show();
    } catch (...) {
        Log::Exception<JournalPageSettings>();
    }
}

std::string JournalPageSettings::GetSupportUrl() const {
    const Ref<IPlayerService> player = Toolbox::Get<IPlayerService>();
    return Toolbox::Get<ILocalizationService>()->Text(
        _supportUrlKey,
        {std::to_string(player->PlayerId()), EscapeUrl(Application::kVersion), EscapeUrl(player->PlayerName())});
}

void JournalPageSettings::OpenSupport() const {
    OpenUrl(GetSupportUrl());
}

void JournalPageExtras::Describe(Type<JournalPageExtras>& type) {
    type.Field("_titleText", &JournalPageExtras::_titleText).Field("_messageText", &JournalPageExtras::_messageText);
}

}  // namespace VEK::Pelora
