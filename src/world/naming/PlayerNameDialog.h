#pragma once

#include "app/api/Initializers.h"
#include "net/schema/StatusCode.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Button;
class GraphOwner;
class Label;
class TextInput;
class TextStyle;
}  // namespace Engine

namespace VEK::Pelora {

/// Lets a new player type a name, which the server checks as they type and sets when they confirm. It is part of a
/// start-up scene, not a view, and does not hide itself.
class PlayerNameDialog : public Component {
public:
    struct StatusCodeLocalization {
        static void Describe(Type<StatusCodeLocalization>& type);

        Protobuf::StatusCode StatusCode{};
        Ref<Pelora::LocalizationKey> LocalizationKey;
    };

    static void Describe(Type<PlayerNameDialog>& type);

    /// The first name that the server accepts from now on.
    Task<std::string> GetPlayerNameAsync();
    void InvokeChangeName() { TryChangeName(); }

private:
    void OnCreated() override;
    void OnDestroyed() override { _taskCompletionSource.reset(); }

    void OnValueChanged(const std::string& value);
    void OnEndEdit() { CheckPlayerName(); }
    void OnConfirmClicked();
    void OnGraphFinished(bool didSucceed);
    void OnErrorButtonClick();

    Task<> ScheduleCheck();
    Task<> CheckPlayerName();
    Task<> TryChangeName();
    std::string GetErrorText(Protobuf::StatusCode status) const;
    void SetButtonVisible(bool visible);
    void SetButtonValid(bool valid);

    Ref<TextStyle> _statusBadMaterial;
    Ref<TextStyle> _statusGoodMaterial;
    Ref<Label> _statusText;
    float _checkStatusAfterSeconds = 1;
    std::vector<StatusCodeLocalization> _statusCodeLocalizations;
    Ref<LocalizationKey> _defaultErrorKey;
    Ref<LocalizationKey> _goodNameKey;
    Ref<LocalizationKey> _invalidNameFloatingKey;
    Ref<TextInput> _playerNameInputField;
    Ref<Button> _button;
    /// Covers the confirm button while the name is not accepted, and explains that when pressed.
    Ref<Button> _errorButton;
    Ref<Label> _chooseNameText;
    Ref<GraphOwner> _graphToRunOnConfirm;

    std::optional<CompletionSource<std::string>> _taskCompletionSource;
    Task<> _scheduleNameCheckRoutine;
};

/// Holds up start-up until the player has a name.
class PlayerCustomizeInitializer : public AsyncInitializer {
public:
    static void Describe(Type<PlayerCustomizeInitializer>& type);

    Task<std::string> InitializeAsync() override;

private:
    Ref<PlayerNameDialog> _playerNameDialog;
};

void RegisterNamingTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
