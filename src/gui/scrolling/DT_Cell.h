#pragma once

#include "engine/nodes/MenuItem.h"
#include "gui/scrolling/ScrollMotion.h"

namespace game {

/// One row or column of a DynamicTable. It draws only what a subclass adds.
class DT_Cell : public engine::MenuItem {
public:
    DT_Cell()
    {
        setCascadeColorEnabled(true);
        setCascadeOpacityEnabled(true);
    }

    // Its place. The table sets it; an owner that moves cells by hand keeps index and position true.
    /// In the data source; kNoIndex while the cell is not placed.
    long getIndex() const { return _index; }
    void setIndex(long index) { _index = index; }
    /// 0 with its leading edge on the start of the view, 1 with its trailing edge on the end.
    float getVirtualPosition() const { return _virtualPosition; }
    void setVirtualPosition(float position) { _virtualPosition = position; }
    /// The change of virtual position from this cell to the next.
    float getStep() const { return _step; }
    /// Its share of the view's length.
    float getRelativeSize() const { return _relativeSize; }
    bool isInSight() const { return _inSight; }

    void reset()
    {
        _inSight = false;
        _index = scrolling::kNoIndex;
    }

    // What the table tells it. Points are in the cell's own space.
    virtual void setCellEnabled(bool /*enabled*/) {}
    virtual void onCellWillRecycle() {}
    virtual void onCellHighlight(const engine::Vec2& /*point*/) {}
    virtual void onCellUnHighlight(const engine::Vec2& /*point*/) {}
    virtual void onCellSelected(const engine::Vec2& /*point*/) {}

private:
    friend class DynamicTable;

    float _relativeSize = 0.0f;
    float _step = 0.0f;
    float _virtualPosition = 0.0f;
    bool _inSight = false;
    long _index = scrolling::kNoIndex;
};

} // namespace game
