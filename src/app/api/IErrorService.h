#pragma once

#include "app/api/Log.h"
#include "engine/core/Task.h"

namespace VEK::Pelora {

struct ErrorDialogProperties {
    enum class ErrorType { Retry, Reconnect, Exit, AccountNotFound, ClientOutdated, Maintenance, AssetsOutdated };

    bool CanBeCancelled = false;
    /// The technical message.
    std::string Message;
    ErrorType ErrorTextType = ErrorType::Retry;
};

/// Tells the player that something went wrong. `T` is the calling class.
class IErrorService : public Interface {
public:
    /// Comes between the additional message and the failure's own in a fatal error's text.
    static constexpr const char* kMessageSeparator = " - ";

    /// True once the player has pressed the dialog's button; false when no dialog could be shown.
    template <class T>
    Task<bool> OnRecoverableErrorAsync(ErrorDialogProperties properties) {
        return AskAsync(std::move(properties));
    }

    /// Logs the failure and returns at once. The dialog's button quits the client with exit code 1.
    template <class T>
    void OnFatalError(const std::exception_ptr& failure, const std::string& additionalMessage = "",
                      const Object* context = nullptr) {
        Log::Exception<T>(failure, context);
        ShowFatalError(additionalMessage + kMessageSeparator + MessageOf(failure));
    }

    template <class T>
    void OnFatalError(const std::exception_ptr& failure, const Object* context) {
        OnFatalError<T>(failure, "", context);
    }

private:
    virtual Task<bool> AskAsync(ErrorDialogProperties properties) = 0;
    virtual void ShowFatalError(std::string text) = 0;
};

}  // namespace VEK::Pelora
