#pragma once

#include "app/api/Pelora.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace VEK::Pelora {

/// The error dialog that needs no bundle, language or view service. Above the failure's own message it can say in the
/// system's language what the player may do, from explanations in its own template.
class MonoFallbackErrorDialog : public Component {
public:
    struct Explanation {
        static void Describe(Type<Explanation>& type);

        /// Two letters: "de".
        std::string language;
        std::string text;
    };

    static void Describe(Type<MonoFallbackErrorDialog>& type);

    void SetMessage(std::string message) const { _text->SetText(std::move(message)); }
    void SetButtonText(std::string buttonText) const { _acceptButtonText->SetText(std::move(buttonText)); }
    /// The explanation in the system's language, else the first; none hides its text.
    void Explain() const;
    const Ref<Button>& AcceptButton() const { return _acceptButton; }

private:
    Ref<Label> _text;
    Ref<Button> _acceptButton;
    Ref<Label> _acceptButtonText;
    Ref<Label> _explanationText;
    std::vector<Explanation> _explanations;
};

}  // namespace VEK::Pelora
