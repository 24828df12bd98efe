/*
 * Describes a merchant's shop: its name, the sprites that dress it and the actor who stands in it.
 * Content is checked for the actor's reference when it is validated, and the sprites are optional
 * as far as that check goes. Each getter loads one piece on demand; the actor takes a further
 * step, because it is a component of the loaded object.
 */
#include "content/api/MerchantBalancingAsset.h"

#include "dialogue/api/ConversationActor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace VEK::Pelora::Balancing {

void MerchantBalancingAsset::Describe(Type<MerchantBalancingAsset>& type) {
    // GuidField names the type of asset that the guid should lead to, here a SceneObject for the
    // actor and a Sprite for the shop's parts.
    type.Base<ABalancingAsset>()
        .Field("_nameLocaKeyRef", &MerchantBalancingAsset::_nameLocaKeyRef)
        .GuidField<SceneObject>("_conversationActorRef", &MerchantBalancingAsset::_conversationActorRef)
        .GuidField<Sprite>("_storeRoofRef", &MerchantBalancingAsset::_storeRoofRef)
        .GuidField<Sprite>("_storeTitleBackgroundRef", &MerchantBalancingAsset::_storeTitleBackgroundRef)
        .GuidField<Sprite>("_storeIconRef", &MerchantBalancingAsset::_storeIconRef)
        .GuidField<Sprite>("_storeRoofStripeRef", &MerchantBalancingAsset::_storeRoofStripeRef)
        .Check([](const MerchantBalancingAsset& merchant, const ContentCheck& check) {
            // The shop opens with its actor standing in it, and not at all without one.
            if (merchant._conversationActorRef.empty())
                check.Fail(
                    "_conversationActorRef is missing, so the shop never opens; name the actor who stands in "
                    "it, as in _conversationActorRef: !guid conversations/actors/merchant");
        });
}

// Sets the id and name only. The actor's reference is not among the parameters, though the check
// in Describe demands one.
Owned<MerchantBalancingAsset> MerchantBalancingAsset::Create(int id, std::string nameLocaKeyRef) {
    auto asset = MakeOwned<MerchantBalancingAsset>();
    asset->_id = id;
    asset->_nameLocaKeyRef = std::move(nameLocaKeyRef);
    return asset;
}

Task<Ref<LocalizationKey>> MerchantBalancingAsset::GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _nameLocaKeyRef);
}

// This and the three sprite getters below differ only in the reference they load, and each returns
// Load's task without awaiting it.
Task<Ref<Sprite>> MerchantBalancingAsset::GetStoreRoofAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<Sprite>(assetsLoader, _storeRoofRef);
}

Task<Ref<Sprite>> MerchantBalancingAsset::GetStoreTitleBackgroundAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<Sprite>(assetsLoader, _storeTitleBackgroundRef);
}

Task<Ref<Sprite>> MerchantBalancingAsset::GetStoreIconAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<Sprite>(assetsLoader, _storeIconRef);
}

Task<Ref<Sprite>> MerchantBalancingAsset::GetStoreRoofStripeAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<Sprite>(assetsLoader, _storeRoofStripeRef);
}

// A coroutine, unlike the getters above, so it takes the loader by value to keep it alive across
// the await.
Task<Ref<ConversationActor>> MerchantBalancingAsset::GetConversationActorAsync(Ref<IAssetsLoader> assetsLoader) {
    // The guid leads to a SceneObject, not to the actor itself, so the whole object is loaded
    // first and the component is then taken from it.
    const Ref<SceneObject> actor = co_await Load<SceneObject>(assetsLoader, _conversationActorRef);
    co_return actor->GetComponent<ConversationActor>();
}

}  // namespace VEK::Pelora::Balancing
