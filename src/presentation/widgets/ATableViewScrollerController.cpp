/*
 * Feeds a scrolling list whose rows each hold several records. Reload sets up the source once and
 * then has the list ask for row count, row size and row content. Rows and their children are
 * reused: RecycleRow gives back what GetCellView placed in the slots.
 */
#include "presentation/api/ATableViewScrollerController.h"
#include <algorithm>
#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"

namespace VEK::Pelora {

void ATableViewSource::Describe(Type<ATableViewSource>& type) {
    type.Field("Scroller", &ATableViewSource::Scroller)
        .Field("MultiCellViewTemplate", &ATableViewSource::MultiCellViewTemplate);
}

void ATableViewSource::Reload() {
    if (!_hasInitialized) {
        _templateSizeRect = MultiCellViewTemplate->GetRect()->LocalRect();
        // At least 1, because GetNumberOfCells divides by it.
        _multiCellSlotCount = std::max(MultiCellViewTemplate->CellSlotCount(), 1);
        Scroller->SetSource(this);
        // Added once only, or each recycled row would be handled several times.
        Scroller->cellWillRecycle.Add({this, &ATableViewSource::RecycleRow});
        _hasInitialized = true;
    }
    Scroller->ReloadData();
}

int ATableViewSource::GetNumberOfCells(ListView& /*scroller*/) {
    // Rounds up: 7 records in rows of 3 give 9 / 3 = 3 rows, and 0 records give 2 / 3 = 0.
    return (RecordCount() + _multiCellSlotCount - 1) / _multiCellSlotCount;
}

float ATableViewSource::GetCellViewSize(ListView& scroller, int /*dataIndex*/) {
    return scroller.Direction() == Axis::Horizontal ? _templateSizeRect.width : _templateSizeRect.height;
}

Ref<ListCell> ATableViewSource::GetCellView(ListView& scroller, int dataIndex, int /*cellIndex*/) {
    const Ref<MultiCellView> row = scroller.TakeCell(MultiCellViewTemplate).As<MultiCellView>();
    const int first = dataIndex * _multiCellSlotCount;
    // The last row may be partly filled. With 7 records and 3 slots, row 2 starts at record 6 and
    // fills one slot.
    for (int index = first; index < std::min(first + _multiCellSlotCount, RecordCount()); ++index) {
        FillWithRecord(
            index, row->InstantiateOnSlot(TemplateOfRecord(index), index - first, *Toolbox::Get<IPoolingService>()));
    }
    return row;
}

void ATableViewSource::RecycleRow(const Ref<ListCell>& cell) {
    const Ref<MultiCellView> row = cell.As<MultiCellView>();
    if (!row) return;
    // The children are told before the row is recycled, while they are still in their slots.
    for (const Ref<SceneObject>& child : row->GetChildrenInSlots()) {
        if (child) OnCellWillRecycle(child);
    }
    row->Recycle(*Toolbox::Get<IPoolingService>());
}

}  // namespace VEK::Pelora
