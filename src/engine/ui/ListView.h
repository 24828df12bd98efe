#pragma once

#include <map>

#include "engine/ui/ScrollArea.h"

namespace Engine {

class ListView;

/// A row of a `ListView`, on the root of the row's template.
class ListCell : public UiComponent {
private:
    friend class ListView;

    Ref<ListCell> _template;
};

/// What a `ListView` shows.
class IListViewSource : public Interface {
public:
    virtual int GetNumberOfCells(ListView& list) = 0;
    /// Along the direction of scrolling.
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    /// Takes a cell with `ListView::TakeCell` and fills it. The list does not loop, so both indices are the same.
    virtual Ref<ListCell> GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

/// A scrolling list in which only the rows in sight exist; those that leave are used again.
class ListView : public ScrollArea {
public:
    static void Describe(Type<ListView>& type);

    void SetSource(Ref<IListViewSource> source) { _source = std::move(source); }
    /// Recycles every row, asks the source anew and scrolls to the start.
    void ReloadData();
    /// A recycled copy of the template, or a new one; it is active.
    Ref<ListCell> TakeCell(const Ref<ListCell>& cellTemplate);

    /// Raised for each row just before it is put aside.
    Signal<Ref<ListCell>> cellWillRecycle;

    void Arrange() override;

private:
    struct Row {
        float start = 0;
        float length = 0;
    };

    void Recycle(int index);

    float _spacing = 0;

    Ref<IListViewSource> _source;
    std::vector<Row> _rows;
    std::map<int, Ref<ListCell>> _shown;
    std::vector<Ref<ListCell>> _spare;
    bool _isArranging = false;
};

}  // namespace Engine
