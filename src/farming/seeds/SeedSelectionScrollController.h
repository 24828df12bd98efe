/*
 * Declares the list behind the seed chooser, which turns a vector of items into cells and reports
 * taps and scrolling through two signals. The base class supplies the table, and the overrides
 * here say how a cell is chosen, filled and released.
 */
#pragma once

#include "farming/seeds/SeedSelectionItemView.h"
#include "presentation/api/ATableViewScrollerController.h"

namespace VEK::Pelora {

/// The seed chooser's list.
class SeedSelectionScrollController : public ATableViewScrollerController<SeedSelectionItem> {
public:
    static void Describe(Type<SeedSelectionScrollController>& type);

    void SetData(std::vector<SeedSelectionItem> dataList) override;

    Signal<Ref<SeedSelectionItemView>, SeedSelectionItem> OnItemSelected;
    /// When scrolling starts, and when it stops.
    Signal<> OnScroll;

private:
    void OnCellWillRecycle(const Ref<SceneObject>& cellObject) override;
    void FillDataInCell(const SeedSelectionItem& item, int dataIndex, const Ref<SceneObject>& cellObject) override;
    Ref<SceneObject> GetTemplateForIndex(const SeedSelectionItem& item, int dataIndex) override;

    void OnItemClicked(Ref<SeedSelectionItemView> view, SeedSelectionItem item) {
        OnItemSelected.Raise(std::move(view), std::move(item));
    }

    // Used for every row, whatever its item or index.
    Ref<SeedSelectionItemView> _templateWhenItem;
    // Tells whether SetData has already registered for scrolling.
    bool _isInitialized = false;
};

}  // namespace VEK::Pelora
