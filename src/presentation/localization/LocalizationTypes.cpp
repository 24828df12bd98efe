/*
 * Adds the localization types to a TypeRegistry in one call, grouped as services and data,
 * authoring assets, widgets and graph nodes.
 */
#include "presentation/localization/LocalizationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "presentation/api/SingleTextField.h"
#include "presentation/localization/LabelNodes.h"
#include "presentation/localization/LocaleService.h"
#include "presentation/localization/LocalizationNodes.h"
#include "presentation/localization/LocalizationService.h"
#include "presentation/localization/TextAuthoring.h"
#include "presentation/localization/TextWidgets.h"

namespace VEK::Pelora {

// A type added to one of these groups has to be listed here by hand. LocaleServiceImpl is not in
// the list, since its initializer creates it directly.
void RegisterLocalizationTypes(TypeRegistry& types) {
    types.Add<LanguageChangedEvent, LanguageData, LanguageDataAssets, LocalizationKey, LocalizationService,
              MonoLocalizationInitializer, MonoLocaleServiceBridge, MonoLocaleServiceInitializer>();
    types.Add<Affix, Affixes, LocalizationKeysValidator>();
    types.Add<LocalizedText, ResizeToFitText, SingleTextField>();
    // The placeholder nodes are listed by their named classes, not by the template they derive
    // from.
    types.Add<GetLocalizationKeyTextNode, GetLocalizationKeyTextWithOnePlaceholderNode,
              GetLocalizationKeyTextWithTwoPlaceholderNode, GetLocalizationKeyTextWithThreePlaceholderNode,
              GetLocalizationKeyTextWithFourPlaceholderNode>();
    types.Add<GetTextPreferredValues, SetLabelKeyNode, SetLabelTextNode, SetTextSizeOfTextfield, SetTextToTextfield,
              SetTimerTextNode>();
}

}  // namespace VEK::Pelora
