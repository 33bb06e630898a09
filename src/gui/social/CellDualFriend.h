#pragma once

#include "gui/social/CellFriend.h"

namespace game {

/// A table row of two friends side by side. It reports them by their place in the whole list: two to a row.
class CellDualFriend : public DT_Cell {
public:
    static CellDualFriend* create(const engine::Size& size, const S_SOCIAL_USER& left, const S_SOCIAL_USER& right,
                                  CellFriend::SelectionCallback onSelection);
    bool init(const engine::Size& size, const S_SOCIAL_USER& left, const S_SOCIAL_USER& right,
              CellFriend::SelectionCallback onSelection);

    void updateWithFriends(const S_SOCIAL_USER& left, const S_SOCIAL_USER& right);
    void setSelected(bool left, bool right, bool animated);

    void onCellHighlight(const engine::Vec2& point) override;
    void onCellUnHighlight(const engine::Vec2& point) override;
    void onCellSelected(const engine::Vec2& point) override;

private:
    CellFriend* addHalf(long half, const S_SOCIAL_USER& user);

    engine::RefPtr<CellFriend> _left;
    engine::RefPtr<CellFriend> _right;
    CellFriend* _touched = nullptr;
    CellFriend::SelectionCallback _onSelection;
};

} // namespace game
