/*
 * Builds a table row from two CellFriend halves and passes updates, selection and touches on to
 * them. The half that a highlight picks is kept in _touched and gets the later calls for that
 * touch, even if the finger has strayed to the other half.
 */
#include "gui/social/CellDualFriend.h"

namespace game {

using namespace engine;

namespace {

constexpr long kHalves = 2;
constexpr int kNameLimit = 7;

} // namespace

CellDualFriend* CellDualFriend::create(const Size& size, const S_SOCIAL_USER& left, const S_SOCIAL_USER& right,
                                       CellFriend::SelectionCallback onSelection)
{
    return make<CellDualFriend>(size, left, right, std::move(onSelection));
}

bool CellDualFriend::init(const Size& size, const S_SOCIAL_USER& left, const S_SOCIAL_USER& right,
                          CellFriend::SelectionCallback onSelection)
{
    _onSelection = std::move(onSelection);
    // Must come before addHalf(), which takes half of the row's width.
    setContentSize(size);
    _left = addHalf(0, left);
    _right = addHalf(1, right);
    return true;
}

CellFriend* CellDualFriend::addHalf(long half, const S_SOCIAL_USER& user)
{
    const Size size{getContentSize().width / kHalves, getContentSize().height};
    // Row 3 reports 6 for its left half and 7 for its right. The row's index is read when the
    // callback runs, so a row that is given a new index reports its new places.
    CellFriend* cell = CellFriend::create(size, user, kNameLimit, [this](long index, bool selected) {
        if (_onSelection)
            _onSelection(kHalves * getIndex() + index, selected);
    });
    cell->setIndex(half);
    cell->setPosition(size.center() + Vec2(static_cast<float>(half) * size.width, 0.0f));
    addChild(cell);
    return cell;
}

void CellDualFriend::updateWithFriends(const S_SOCIAL_USER& left, const S_SOCIAL_USER& right)
{
    _left->updateWithFriend(left);
    _right->updateWithFriend(right);
}

void CellDualFriend::setSelected(bool left, bool right, bool animated)
{
    // Each half calls back by itself, so one call here gives two reports.
    _left->setSelected(left, animated);
    _right->setSelected(right, animated);
}

void CellDualFriend::onCellHighlight(const Vec2& point)
{
    // A point outside the left half counts as the right one.
    _touched = _left->getBoundingBox().contains(point) ? _left : _right;
    _touched->onCellHighlight(point);
}

void CellDualFriend::onCellUnHighlight(const Vec2& point)
{
    if (_touched)
        _touched->onCellUnHighlight(point);
}

void CellDualFriend::onCellSelected(const Vec2& point)
{
    if (_touched)
        _touched->onCellSelected(point);
}

} // namespace game
