#pragma once

#include "presentation/api/MultiCellView.h"

namespace VEK::Pelora {

/// The part of `ATableViewScrollerController` that does not depend on the class of its records.
class ATableViewSource : public Component, public IListViewSource {
public:
    static void Describe(Type<ATableViewSource>& type);

    int GetNumberOfCells(ListView& scroller) override;
    float GetCellViewSize(ListView& scroller, int dataIndex) override;
    Ref<ListCell> GetCellView(ListView& scroller, int dataIndex, int cellIndex) override;

    Ref<ListView> Scroller;
    Ref<MultiCellView> MultiCellViewTemplate;

protected:
    /// Shows the records from the start.
    void Reload();
    /// For each object of a row, just before it goes back to its pool.
    virtual void OnCellWillRecycle(const Ref<SceneObject>& /*cellObject*/) {}

private:
    virtual int RecordCount() const = 0;
    virtual Ref<SceneObject> TemplateOfRecord(int index) = 0;
    virtual void FillWithRecord(int index, const Ref<SceneObject>& cellObject) = 0;
    void RecycleRow(const Ref<ListCell>& cell);

    bool _hasInitialized = false;
    Rect _templateSizeRect;
    int _multiCellSlotCount = 1;
};

/// Base of every scrolling list: lays records out several to a row, each as a pooled object.
template <class TData>
class ATableViewScrollerController : public ATableViewSource {
public:
    virtual void SetData(std::vector<TData> dataList) {
        DataList = std::move(dataList);
        Reload();
    }
    void ClearData() { SetData({}); }

protected:
    virtual Ref<SceneObject> GetTemplateForIndex(const TData& data, int dataIndex) = 0;
    virtual void FillDataInCell(const TData& data, int dataIndex, const Ref<SceneObject>& cellObject) = 0;

    std::vector<TData> DataList;

private:
    int RecordCount() const final { return static_cast<int>(DataList.size()); }
    Ref<SceneObject> TemplateOfRecord(int index) final { return GetTemplateForIndex(DataList.at(index), index); }
    void FillWithRecord(int index, const Ref<SceneObject>& cellObject) final {
        FillDataInCell(DataList.at(index), index, cellObject);
    }
};

}  // namespace VEK::Pelora
