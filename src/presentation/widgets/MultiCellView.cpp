/*
 * Fills a fixed set of slots with pooled objects and hands them back later. Two lists parallel to
 * _cellSlots remember, per slot, the template and the child made from it, because the pool is
 * given both when a child goes back. MakeSlots sizes these lists and has to run before a slot is
 * filled.
 */
#include "presentation/api/MultiCellView.h"
#include <algorithm>
#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"

namespace VEK::Pelora {

void MultiCellView::Describe(Type<MultiCellView>& type) {
    type.Field("_cellSlots", &MultiCellView::_cellSlots)
        .AfterRead(&MultiCellView::MakeSlots)
        .Check(&MultiCellView::Validate);
}

void MultiCellView::MakeSlots() {
    _templatesForSlot.resize(_cellSlots.size());
    _childInSlot.resize(_cellSlots.size());
}

Ref<SceneObject> MultiCellView::InstantiateOnSlot(const Ref<SceneObject>& templateObject, int index,
                                                  IPoolingService& poolingService) {
    // Checked access: a negative or too large index throws here, before the unchecked ones below.
    _templatesForSlot.at(index) = templateObject;
    return _childInSlot[index] = poolingService.GetOrCreateObject(templateObject, _cellSlots[index]);
}

void MultiCellView::Recycle(IPoolingService& poolingService) {
    for (size_t slot = 0; slot < _childInSlot.size(); ++slot) {
        // Both entries are emptied as they are read, so a second Recycle, such as the one on
        // destruction, returns nothing twice.
        const Ref<SceneObject> source = std::exchange(_templatesForSlot[slot], {});
        if (const Ref<SceneObject> child = std::exchange(_childInSlot[slot], {}))
            poolingService.RecycleObject(source, child);
    }
}

void MultiCellView::OnDestroyed() {
    if (const auto pools = Toolbox::Current() ? Toolbox::Get<IPoolingService>() : nullptr) Recycle(*pools);
}

bool MultiCellView::IsAssetValid(std::string& errorEncountered) {
    errorEncountered.clear();
    if (_cellSlots.empty()) errorEncountered = "There must be at least one slot in this multi-cellview";
    if (std::ranges::any_of(_cellSlots, std::logical_not()))
        errorEncountered = "There are null slots in this multi-cellview";
    return errorEncountered.empty();
}

}  // namespace VEK::Pelora
