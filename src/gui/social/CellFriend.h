#pragma once

#include "gui/scrolling/DT_Cell.h"

#include <functional>

namespace engine {
class Label;
}

namespace game {

class PlayerIcon;
struct S_SOCIAL_USER;

/// One friend with a picture, a name and a check box. It starts selected, and is dimmed while it is not.
class CellFriend : public DT_Cell {
public:
    using SelectionCallback = std::function<void(long index, bool selected)>;

    static CellFriend* create(const engine::Size& size, const S_SOCIAL_USER& user, int nameLimit,
                              SelectionCallback onSelection);
    bool init(const engine::Size& size, const S_SOCIAL_USER& user, int nameLimit, SelectionCallback onSelection);

    /// A user without an id hides the cell.
    void updateWithFriend(const S_SOCIAL_USER& user);
    /// Calls back also when nothing changes.
    void setSelected(bool selected, bool animated);

    void onCellHighlight(const engine::Vec2&) override { fadeToLookOf(!_selected, /*animated=*/true); }
    void onCellUnHighlight(const engine::Vec2&) override { fadeToLookOf(_selected, /*animated=*/true); }
    void onCellSelected(const engine::Vec2&) override { setSelected(!_selected, /*animated=*/true); }

private:
    void fadeToLookOf(bool selected, bool animated);

    int _nameLimit = 0;
    engine::RefPtr<engine::Label> _nameLabel;
    engine::RefPtr<PlayerIcon> _picture;
    engine::RefPtr<engine::Node> _checkMark;
    bool _selected = true;
    SelectionCallback _onSelection;
};

} // namespace game
