/*
 * Keeps live cells only for rows that overlap the view. ReloadData asks the source for the count
 * and lengths and caches where each row starts. Arrange, which also runs whenever scrolling moves
 * the offset, recycles the rows out of sight and then asks the source for cells for those that
 * came in. Recycled cells wait, inactive, in a pool that TakeCell searches by template.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/core/ScopeExit.h"

namespace Engine {

void ListView::Describe(Type<ListView>& type) {
    type.Base<ScrollArea>().Field("spacing", &ListView::_spacing);
}

void ListView::ReloadData() {
    const Owned<ListView> pin(this);
    while (!_shown.empty()) Recycle(_shown.begin()->first);
    _rows.clear();
    float start = 0;
    const int count = _source ? _source->GetNumberOfCells(*this) : 0;
    for (int index = 0; index < count; ++index) {
        _rows.push_back({start, _source->GetCellViewSize(*this, index)});
        start += _rows.back().length + _spacing;
    }
    // Each row added a spacing after itself, so the last one is taken off: lengths 100 and 50 with
    // spacing 10 give 170 - 10 = 160.
    SetContentLength(_rows.empty() ? 0 : start - _spacing);
    ScrollToStart();
    // ScrollToStart arranges only if the offset changes, so a list already at the start needs this
    // call.
    Arrange();
}

Ref<ListCell> ListView::TakeCell(const Ref<ListCell>& cellTemplate) {
    const auto spare = std::ranges::find_if(
        _spare, [&](const Ref<ListCell>& cell) { return cell && cell->_template == cellTemplate; });
    Ref<ListCell> cell;
    if (spare != _spare.end()) {
        cell = *spare;
        _spare.erase(spare);
    } else {
        cell = cellTemplate->GetSceneObject()->Instantiate(GetSceneObject())->GetComponent<ListCell>();
        cell->_template = cellTemplate;
    }
    cell->GetSceneObject()->SetActive(true);
    return cell;
}

void ListView::Recycle(int index) {
    const auto entry = _shown.extract(index);
    if (!entry || !entry.mapped()) return;
    const Ref<ListCell>& cell = entry.mapped();
    cellWillRecycle.Raise(cell);
    if (!cell) return;
    cell->GetSceneObject()->SetActive(false);
    _spare.push_back(cell);
}

void ListView::Arrange() {
    // Rows need their created hooks, so an inactive list is filled when it is enabled.
    if (!IsActiveAndEnabled() || std::exchange(_isArranging, true)) return;
    const ScopeExit done([this] { _isArranging = false; });
    SetContentLength(_rows.empty() ? 0 : _rows.back().start + _rows.back().length);

    const auto isInSight = [this](int index) { return IsInSight(_rows[index].start, _rows[index].length); };
    // Rows that leave go first, so that their cells are in the pool when the new rows ask for one.
    for (int index = 0; index < std::ssize(_rows); ++index) {
        if (!isInSight(index)) Recycle(index);
    }
    for (int index = 0; index < std::ssize(_rows) && _source; ++index) {
        if (!isInSight(index)) continue;
        // A copy, because GetCellView runs the source's code before it is used, and a reload from
        // there would rebuild _rows.
        const Row row = _rows[index];
        if (!_shown.contains(index)) _shown[index] = _source->GetCellView(*this, index, index);
        if (const Ref<ListCell> cell = _shown[index]) cell->GetRect()->Drive(SlotAt(row.start, row.length));
    }
}

}  // namespace Engine
