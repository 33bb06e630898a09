#pragma once

namespace game {

/// Told how the slide of a row or column goes.
class IGridDelegate {
public:
    virtual ~IGridDelegate() = default;

    virtual void onGridStartReturning() = 0;
    virtual void onGridStopReturnin() = 0;
    virtual void onGridIndexChange() = 0;
};

} // namespace game
