#pragma once

#include "app/api/AssetCallbacks.h"
#include "engine/ui/ListView.h"

namespace VEK::Pelora {

class IPoolingService;

/// A row of a list, with a fixed number of slots for pooled objects.
class MultiCellView : public ListCell, public IValidateAssetCallbackReceiver {
public:
    static void Describe(Type<MultiCellView>& type);

    int CellSlotCount() const { return static_cast<int>(_cellSlots.size()); }
    /// One entry for each slot, empty ones included.
    const std::vector<Ref<SceneObject>>& GetChildrenInSlots() const { return _childInSlot; }
    Ref<SceneObject> InstantiateOnSlot(const Ref<SceneObject>& templateObject, int index,
                                       IPoolingService& poolingService);
    void Recycle(IPoolingService& poolingService);

    bool IsAssetValid(std::string& errorEncountered) override;

private:
    void MakeSlots();
    void OnDestroyed() override;

    std::vector<Ref<SceneObject>> _cellSlots;

    std::vector<Ref<SceneObject>> _templatesForSlot;
    std::vector<Ref<SceneObject>> _childInSlot;
};

}  // namespace VEK::Pelora
