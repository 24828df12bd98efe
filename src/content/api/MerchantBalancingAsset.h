/*
 * Presents a merchant: its name, the sprites that dress its store, and the actor for its
 * conversations. Everything is kept as string references and fetched through the caller's loader,
 * one task for each item.
 */
#pragma once

#include "content/api/ABalancingAsset.h"

namespace VEK::Pelora {
// A declaration is enough here, as the class appears only inside a return type. Code that uses the
// actor needs the full definition.
class ConversationActor;
}

namespace VEK::Pelora::Balancing {

class MerchantBalancingAsset : public ABalancingAsset {
public:
    static void Describe(Type<MerchantBalancingAsset>& type);
    static Owned<MerchantBalancingAsset> Create(int id, std::string nameLocaKeyRef);

    const std::type_info& RecordClass() const override { return typeid(merchantType); }

    Task<Ref<LocalizationKey>> GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<Sprite>> GetStoreRoofAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<Sprite>> GetStoreTitleBackgroundAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<Sprite>> GetStoreIconAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<Sprite>> GetStoreRoofStripeAsync(const Ref<IAssetsLoader>& assetsLoader);
    /// The component of the template itself. Unlike the others, this fails when there is no template.
    Task<Ref<ConversationActor>> GetConversationActorAsync(Ref<IAssetsLoader> assetsLoader);

private:
    std::string _nameLocaKeyRef;
    // Refers to a template, not to the actor, which is a component found on it once loaded.
    std::string _conversationActorRef;
    std::string _storeRoofRef;
    std::string _storeTitleBackgroundRef;
    std::string _storeIconRef;
    std::string _storeRoofStripeRef;
};

}  // namespace VEK::Pelora::Balancing
