/*
 * Feeds the seed list to the pooled cells of a table view and passes their clicks on. A cell gets
 * its item and a click handler when it is filled and loses the handler when it is recycled, so
 * clicks reach OnItemSelected only from cells in use.
 */
#include "farming/seeds/SeedSelectionScrollController.h"

#include "engine/core/Type.h"

namespace VEK::Pelora {

void SeedSelectionScrollController::Describe(Type<SeedSelectionScrollController>& type) {
    type.Base<ATableViewSource>().Field("_templateWhenItem", &SeedSelectionScrollController::_templateWhenItem);
}

void SeedSelectionScrollController::SetData(std::vector<SeedSelectionItem> dataList) {
    ATableViewScrollerController::SetData(std::move(dataList));
    // The exchange returns the previous value: false on the first call, which goes on to register
    // for scrolling, and true on later ones, which stop here. Otherwise each refresh would add
    // another handler.
    if (std::exchange(_isInitialized, true)) return;
    Scroller->scrollingChanged.Add({this, [this] { OnScroll.Raise(); }});
}

void SeedSelectionScrollController::OnCellWillRecycle(const Ref<SceneObject>& cellObject) {
    if (const auto view = cellObject->GetComponent<SeedSelectionItemView>()) {
        view->OnButtonClickedWithItem.Remove({this, &SeedSelectionScrollController::OnItemClicked});
    }
}

void SeedSelectionScrollController::FillDataInCell(const SeedSelectionItem& item, int /*dataIndex*/,
                                                   const Ref<SceneObject>& cellObject) {
    // The default item is the empty row and has no recipe to show.
    if (item == SeedSelectionItem()) return;
    const auto view = cellObject->GetComponent<SeedSelectionItemView>();
    view->SetItem(item);
    // A cell may be filled again without being recycled; removing first keeps one click from being
    // raised twice.
    view->OnButtonClickedWithItem.Remove({this, &SeedSelectionScrollController::OnItemClicked});
    view->OnButtonClickedWithItem.Add({this, &SeedSelectionScrollController::OnItemClicked});
}

Ref<SceneObject> SeedSelectionScrollController::GetTemplateForIndex(const SeedSelectionItem& /*item*/,
                                                                    int /*dataIndex*/) {
    return _templateWhenItem->GetSceneObject();
}

}  // namespace VEK::Pelora
