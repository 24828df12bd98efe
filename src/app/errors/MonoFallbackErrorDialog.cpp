/*
 * Binds the template's fields and picks which of its explanations to show for the device's
 * language.
 */
#include "app/errors/MonoFallbackErrorDialog.h"

#include <algorithm>

#include "engine/system/DeviceLocale.h"

namespace VEK::Pelora {

void MonoFallbackErrorDialog::Explanation::Describe(Type<Explanation>& type) {
    type.Field("language", &Explanation::language).Field("text", &Explanation::text);
}

void MonoFallbackErrorDialog::Describe(Type<MonoFallbackErrorDialog>& type) {
    type.Field("_text", &MonoFallbackErrorDialog::_text)
        .Field("_acceptButton", &MonoFallbackErrorDialog::_acceptButton)
        .Field("_acceptButtonText", &MonoFallbackErrorDialog::_acceptButtonText)
        .Field("_explanationText", &MonoFallbackErrorDialog::_explanationText)
        .Field("_explanations", &MonoFallbackErrorDialog::_explanations);
}

void MonoFallbackErrorDialog::Explain() const {
    if (!_explanationText) return;
    const std::string language = DeviceLocale::Read().language;
    // The language must match exactly. With entries "en" and "de" in that order, a device set to
    // "de" gets the second and one set to "fr" falls back to the first. The empty list is tested
    // before front(), which must not be called on an empty vector.
    const auto chosen = std::ranges::find(_explanations, language, &Explanation::language);
    const Explanation* explanation = chosen != _explanations.end() ? &*chosen
                                     : _explanations.empty()       ? nullptr
                                                                   : &_explanations.front();
    _explanationText->GetSceneObject()->SetActive(explanation != nullptr);
    if (explanation) _explanationText->SetText(explanation->text);
}

}  // namespace VEK::Pelora
