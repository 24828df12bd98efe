/*
 * Polls for storage notices and shows them one at a time in the message dialog. A routine started
 * with the component waits until a dialog can be shown and only then takes the pending notices
 * from the global StorageNotices, so until then they stay there. The kind of a notice selects a
 * title key and a text key, and their texts are loaded before the dialog opens.
 */
#include "app/errors/StorageNoticeDialogs.h"

#include "app/api/LaunchOptions.h"
#include "app/api/Toolbox.h"
#include "app/errors/MonoErrorService.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/api/MessageDialog.h"

namespace VEK::Pelora {

namespace {

constexpr int kLookMilliseconds = 100;

// A locale code is required because the title, content and button text are all loaded through
// localization keys.
bool CanShow() {
    const auto texts = Toolbox::Get<ILocalizationService>();
    return Toolbox::Get<IUiServiceNew>() && texts && !texts->LocaleCode().empty() &&
           !Scenes::Get().FindComponent<MessageDialog>();  // an error or a question comes first
}

}  // namespace

void StorageNoticeDialogs::Describe(Type<StorageNoticeDialogs>& type) {
    type.Field("_acceptLocaKeyRef", &StorageNoticeDialogs::_acceptLocaKeyRef)
        .Field("_keptTitleLocaKeyRef", &StorageNoticeDialogs::_keptTitleLocaKeyRef)
        .Field("_accountKeptLocaKeyRef", &StorageNoticeDialogs::_accountKeptLocaKeyRef)
        .Field("_fileKeptLocaKeyRef", &StorageNoticeDialogs::_fileKeptLocaKeyRef)
        .Field("_entriesKeptLocaKeyRef", &StorageNoticeDialogs::_entriesKeptLocaKeyRef)
        .Field("_accountNotForgottenLocaKeyRef", &StorageNoticeDialogs::_accountNotForgottenLocaKeyRef)
        .Field("_cannotSaveTitleLocaKeyRef", &StorageNoticeDialogs::_cannotSaveTitleLocaKeyRef)
        .Field("_cannotSaveLocaKeyRef", &StorageNoticeDialogs::_cannotSaveLocaKeyRef)
        .Field("_savesAgainTitleLocaKeyRef", &StorageNoticeDialogs::_savesAgainTitleLocaKeyRef)
        .Field("_savesAgainLocaKeyRef", &StorageNoticeDialogs::_savesAgainLocaKeyRef);
}

void StorageNoticeDialogs::OnStarted() {
    // A headless run never starts the routine, so this component takes no notices there.
    if (!Global<LaunchOptions>().isHeadless) StartRoutine(ShowNoticesAsync());
}

Task<> StorageNoticeDialogs::ShowNoticesAsync() {
    while (true) {
        // The wait stands first in the loop so that the `continue` below passes through it too;
        // otherwise the loop would spin without suspending while no dialog can be shown.
        co_await Delay(kLookMilliseconds);
        if (!CanShow()) continue;
        // Each dialog is awaited until its button is pressed, so two notices taken together appear
        // in turn and never on top of each other.
        for (StorageNotice& notice : Global<StorageNotices>().Take()) co_await ShowAsync(std::move(notice));
    }
}

Task<> StorageNoticeDialogs::ShowAsync(StorageNotice notice) {
    // The cast is needed because ShowUntilPressedAsync is declared by the concrete class.
    const auto errors = Toolbox::Get<IErrorService>().As<MonoErrorService>();
    MessageDialogProperties properties{.ShouldCloseOnPress = true};
    properties.Title = co_await MonoErrorService::LoadTextAsync(TitleKey(notice.kind));
    // The arguments are positional: the notice's place comes first, the data folder second.
    // Swapping them would change what the localized texts say.
    properties.Content =
        co_await MonoErrorService::LoadTextAsync(TextKey(notice.kind), {notice.place, Application::Get().dataFolder});
    // The detail is passed on as it came with the notice, without localization.
    properties.UnderContent = notice.detail;
    properties.ButtonText = co_await MonoErrorService::LoadTextAsync(_acceptLocaKeyRef);
    co_await errors->ShowUntilPressedAsync(std::move(properties));
}

// AccountNotForgotten shares the title of CannotSave but has a text of its own in TextKey. The
// three kinds that were kept aside use the default.
const std::string& StorageNoticeDialogs::TitleKey(StorageNotice::Kind kind) const {
    switch (kind) {
        case StorageNotice::Kind::CannotSave:
        case StorageNotice::Kind::AccountNotForgotten: return _cannotSaveTitleLocaKeyRef;
        case StorageNotice::Kind::SavesAgain: return _savesAgainTitleLocaKeyRef;
        default: return _keptTitleLocaKeyRef;
    }
}

const std::string& StorageNoticeDialogs::TextKey(StorageNotice::Kind kind) const {
    switch (kind) {
        case StorageNotice::Kind::AccountKeptAside: return _accountKeptLocaKeyRef;
        case StorageNotice::Kind::FileKeptAside: return _fileKeptLocaKeyRef;
        case StorageNotice::Kind::EntriesKeptAside: return _entriesKeptLocaKeyRef;
        case StorageNotice::Kind::AccountNotForgotten: return _accountNotForgottenLocaKeyRef;
        case StorageNotice::Kind::CannotSave: return _cannotSaveLocaKeyRef;
        case StorageNotice::Kind::SavesAgain: return _savesAgainLocaKeyRef;
    }
    // Only a value outside the listed kinds gets here; the kept title then serves as the content
    // too.
    return _keptTitleLocaKeyRef;
}

}  // namespace VEK::Pelora
