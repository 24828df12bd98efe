#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"
#include "engine/system/StorageNotices.h"

namespace VEK::Pelora {

/// Tells the player in the window, in their language, when the game cannot save and when it saves again, and that
/// stored preferences were kept aside and how to bring them back. Without a window the log has said it already.
class StorageNoticeDialogs : public Component {
public:
    static void Describe(Type<StorageNoticeDialogs>& type);

protected:
    void OnStarted() override;

private:
    Task<> ShowNoticesAsync();
    Task<> ShowAsync(StorageNotice notice);
    const std::string& TitleKey(StorageNotice::Kind kind) const;
    const std::string& TextKey(StorageNotice::Kind kind) const;

    std::string _acceptLocaKeyRef;
    std::string _keptTitleLocaKeyRef;
    std::string _accountKeptLocaKeyRef;
    std::string _fileKeptLocaKeyRef;
    std::string _entriesKeptLocaKeyRef;
    std::string _accountNotForgottenLocaKeyRef;
    std::string _cannotSaveTitleLocaKeyRef;
    std::string _cannotSaveLocaKeyRef;
    std::string _savesAgainTitleLocaKeyRef;
    std::string _savesAgainLocaKeyRef;
};

}  // namespace VEK::Pelora
