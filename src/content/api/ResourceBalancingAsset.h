/*
 * Ties a resourceType row to what the player sees of that resource: its texts, icon, world visual
 * and minigame. The link is the id given to Create, which the row check in the base class looks up
 * through RecordClass. The asset itself holds only reference strings; each asynchronous getter
 * takes an IAssetsLoader and turns one of them into a loaded asset when asked.
 */
#pragma once

#include "content/api/ABalancingAsset.h"

namespace VEK::Pelora {
// Declared only, because it appears here just as the argument of Ref in a return type; code that
// uses the members of the result needs the full definition.
class MinigameProperties;
}

namespace VEK::Pelora::Balancing {

class ResourceBalancingAsset : public ABalancingAsset {
public:
    static void Describe(Type<ResourceBalancingAsset>& type);
    // Takes the id, the name and the icon only; the plural, the descriptions and the minigame have
    // no parameter here.
    static Owned<ResourceBalancingAsset> Create(int id, std::string nameLocaKeyRef, std::string iconRef);

    // Decides in which table the base class seeks _id, so it must name the row type that this
    // asset dresses.
    const std::type_info& RecordClass() const override { return typeid(resourceType); }

    // These getters give the stored reference, not the text or sprite, and the returned string
    // lives only as long as the asset.
    const std::string& NameLocaKeyRef() const { return _nameLocaKeyRef; }
    const std::string& NamePluralLocaKeyRef() const { return _namePluralLocaKeyRef; }
    const std::string& IconRef() const { return _iconRef; }

    Task<Ref<LocalizationKey>> GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<LocalizationKey>> GetNamePluralLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<LocalizationKey>> GetDescriptionLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<LocalizationKey>> GetDescriptionForLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<LocalizationKey>> GetDescriptionQuoteLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<LocalizationKey>> GetDescriptionQuoteCharacterLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<Sprite>> GetIconAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<SceneObject>> GetWorldVisualTemplateAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<LocalizationKey>> GetInventoryFullLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<MinigameProperties>> GetMinigamePropertiesAsync(const Ref<IAssetsLoader>& assetsLoader);

    // Looks at the reference alone and loads nothing, so true means that one was written, not that
    // it can be loaded.
    bool HasMiniGame() const { return !_minigamePropertiesRef.empty(); }

private:
    std::string _nameLocaKeyRef;
    std::string _namePluralLocaKeyRef;
    std::string _descriptionLocaKeyRef;
    std::string _descriptionForLocaKeyRef;
    /// Shown while it is traded.
    std::string _descriptionQuoteLocaKeyRef;
    std::string _descriptionQuoteCharacterLocaKeyRef;
    std::string _iconRef;
    /// How it lies on a gather spot.
    std::string _worldVisualTemplateRef;
    std::string _inventoryFullLocaKeyRef;
    /// Empty when gathering it takes no minigame.
    std::string _minigamePropertiesRef;
};

}  // namespace VEK::Pelora::Balancing
