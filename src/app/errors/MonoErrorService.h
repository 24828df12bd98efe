#pragma once

#include "app/api/IErrorService.h"
#include "engine/scene/Component.h"
#include "engine/system/CompositeFormat.h"

namespace VEK::Pelora {

class MonoFallbackErrorDialog;
struct MessageDialogProperties;

/// Shows errors in the localized message dialog, or in the fallback dialog when that cannot be had.
class MonoErrorService : public Component, public IErrorService {
public:
    using ErrorType = ErrorDialogProperties::ErrorType;

    static void Describe(Type<MonoErrorService>& type);

    /// True after the press; false when neither dialog could be shown.
    Task<bool> AttemptToDisplayOnPrettyUi(std::string message, bool shouldCloseOnPress, ErrorType errorTextType);
    /// The fallback dialog, with every other canvas switched off while it shows.
    Task<bool> AttemptToCreateCustomUi(std::string message, ErrorType errorTextType);

    Task<std::string> GetErrorTitle(ErrorType errorTextType) const;
    Task<std::string> GetCustomErrorMessage(ErrorType errorTextType) const;
    const std::string& GetButtonLocaKeyRef(ErrorType errorTextType) const;
    static std::string GetButtonString(ErrorType errorTextType) { return EnumName(errorTextType); }
    static void ExitApplication();

    /// The text of a localization key given by its GUID, filled with `args`; empty for no GUID.
    static Task<std::string> LoadTextAsync(std::string keyGuid, FormatArguments args = {});
    /// Shows the message dialog until its button is pressed; a dialog that is replaced or closed comes back.
    Task<> ShowUntilPressedAsync(MessageDialogProperties properties);

private:
    class ActionPressedAwaiter;

    Task<bool> AskAsync(ErrorDialogProperties properties) override;
    void ShowFatalError(std::string text) override { ShowFatalErrorAsync(std::move(text)); }
    Task<> ShowFatalErrorAsync(std::string text);
    /// Says that the client ends and quits with exit code 1; never completes. `ending` completes the sentence: the
    /// question's text, or a full stop after a failure that is logged already.
    Task<> EndUnansweredAsync(std::string ending);

    std::string _messageDialogRef;
    std::string _errorTitleLocaKeyRef;
    std::string _exitLocaKeyRef;
    std::string _retryLocaKeyRef;
    std::string _reconnectLocaKeyRef;
    std::string _acceptLocaKeyRef;
    std::string _createNewAccountLocaKeyRef;
    std::string _accountNotFoundTitleLocaKeyRef;
    std::string _accountNotFoundDescLocaKeyRef;
    std::string _connectionLostLocaKeyRef;
    std::string _clientVersionOutdatedLocaKeyRef;
    std::string _assetVersionOutdatedLocaKeyRef;
    std::string _serverInMaintenanceTitleLocaKeyRef;
    std::string _serverInMaintenanceDescLocaKeyRef;
    Ref<MonoFallbackErrorDialog> _fallbackTemplate;
};

}  // namespace VEK::Pelora
