#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace VEK::Pelora {

class ProgressBar;

/// The player's name, level and XP as they are when the page opens, with the ways to the ranking and to support.
class JournalPageSettings : public Component {
public:
    static void Describe(Type<JournalPageSettings>& type);

    void Init();
    void UpdateXp();
    std::string GetSupportUrl() const;

private:
    void OnCreated() override;
    Task<> OpenRankingAsync();
    Task<> OpenSupportAsync();

    std::string _rankingDialogGuid;
    Ref<Label> _nameText;
    Ref<Label> _levelText;
    Ref<Label> _xpText;
    Ref<ProgressBar> _progressBar;
    Ref<LocalizationKey> _proportionalKey;
    Ref<Button> _rankingButton;
    Ref<Button> _supportButton;
    /// A URL with the player's id, the version and the player's name as its placeholders.
    Ref<LocalizationKey> _supportUrlKey;
    /// Says where support is when no browser opens: the message view, its title, text and button.
    std::string _messageDialogGuid;
    Ref<LocalizationKey> _supportTitleKey;
    Ref<LocalizationKey> _noBrowserKey;
    Ref<LocalizationKey> _closeKey;
};

/// A page whose template says it all.
class JournalPageExtras : public Component {
public:
    static void Describe(Type<JournalPageExtras>& type);

private:
    Ref<Label> _titleText;
    Ref<Label> _messageText;
};

}  // namespace VEK::Pelora
