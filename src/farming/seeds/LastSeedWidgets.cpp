/*
 * Fills two small components from the recipe that FindLastSownRecipe returns: one puts the icon of
 * its input resource on an image, the other writes the owned amount of that resource into a label.
 * Both start on being enabled and listen for no later change, so an amount that changes while the
 * label is visible shows up at the next enabling.
 */
#include "farming/seeds/LastSeedWidgets.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "farming/api/IInventoryService.h"
#include "farming/fields/FieldLookup.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void SetIconFromLastFieldRecipe::Describe(Type<SetIconFromLastFieldRecipe>& type) {
    type.Field("_imageToSet", &SetIconFromLastFieldRecipe::_imageToSet);
}

Task<> SetIconFromLastFieldRecipe::ShowIconAsync() {
    try {
        // Hidden before the loads start, so a sprite from an earlier seed isn't shown meanwhile; a
        // load that throws leaves the image hidden.
        _imageToSet->SetEnabled(false);
        const int seedId = FindLastSownRecipe()->inputResource.resourceId;
        const auto seed =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<ResourceBalancingAsset>(seedId);
        // A component disabled during the wait can stop here, because the next enabling starts a
        // new load.
        if (!IsActiveAndEnabled()) co_return;
        const auto icon = co_await seed->GetIconAsync(Toolbox::Get<IAssetsLoader>());
        if (IsDestroyed()) co_return;
        _imageToSet->SetEnabled(true);
        if (IsActiveAndEnabled()) _imageToSet->SetSprite(icon);
    } catch (...) {
        Log::Exception<SetIconFromLastFieldRecipe>();
    }
}

void SetInventoryAmountFromLastFieldRecipe::Describe(Type<SetInventoryAmountFromLastFieldRecipe>& type) {
    type.Field("_textField", &SetInventoryAmountFromLastFieldRecipe::_textField)
        .Field("_valueKey", &SetInventoryAmountFromLastFieldRecipe::_valueKey);
}

void SetInventoryAmountFromLastFieldRecipe::OnEnabled() {
    const std::int64_t owned =
        Toolbox::Get<IInventoryService>()->GetItemAmount(FindLastSownRecipe()->inputResource.resourceId);
    _textField->SetText(Toolbox::Get<ILocalizationService>()->Text(_valueKey, FormatArguments{owned}));
}

}  // namespace VEK::Pelora
