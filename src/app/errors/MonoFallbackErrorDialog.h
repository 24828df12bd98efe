#pragma once

#include "app/api/Pelora.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace VEK::Pelora {

/// The error dialog that needs no bundle, language or view service.
class MonoFallbackErrorDialog : public Component {
public:
    static void Describe(Type<MonoFallbackErrorDialog>& type) {
        type.Field("_text", &MonoFallbackErrorDialog::_text)
            .Field("_acceptButton", &MonoFallbackErrorDialog::_acceptButton)
            .Field("_acceptButtonText", &MonoFallbackErrorDialog::_acceptButtonText);
    }

    void SetMessage(std::string message) const { _text->SetText(std::move(message)); }
    void SetButtonText(std::string buttonText) const { _acceptButtonText->SetText(std::move(buttonText)); }
    const Ref<Button>& AcceptButton() const { return _acceptButton; }

private:
    Ref<Label> _text;
    Ref<Button> _acceptButton;
    Ref<Label> _acceptButtonText;
};

}  // namespace VEK::Pelora
