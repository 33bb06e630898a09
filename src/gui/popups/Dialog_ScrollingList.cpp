/*
 * Combines a dialog with a scrolling list that holds a menu of its own. The list's listeners are
 * removed and the dialog receives the touches instead: those that begin in the inner rectangle go
 * to `_listTouches` with the layer and the menu, the others to the base dialog.
 */
#include "gui/popups/Dialog_ScrollingList.h"

#include "engine/input/Touch.h"
#include "engine/nodes/Menu.h"
#include "gui/scrolling/ScrollZoomLayer.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kSliderFrame = "gui_message_slider.png";

} // namespace

void Dialog_ScrollingList::setUpScrollingList()
{
    _scrollMenu->removeEventListeners();
    _scrollLayer->removeEventListeners();
    _scrollLayer->setProgressType({E_CAROUSEL_PROGRESS_TYPE::eContinuous, kSliderFrame});
    _scrollLayer->setBouncing(E_BOUNCING_MASK::eVertical);
    _scrollLayer->setIsScissorsEnabled(true);
    _scrollLayer->setProgressVisible(true);
    _scrollLayer->setAnchorPoint(kAnchorBottomLeft);
}

void Dialog_ScrollingList::fitListBelow(float top, float gap, float contentHeight)
{
    const Rect inner = getTouchRect();
    // With the inner rectangle's bottom at 100, a top of 400 and a gap of 20, the list is 280
    // high.
    const Size visible{inner.size.width, top - inner.minY() - gap};
    _scrollLayer->setPosition(inner.origin);
    _scrollLayer->setContentSize(visible);
    _scrollLayer->setVirtualSize({inner.size.width, contentHeight});
    _scrollLayer->setIsActive(listScrolls());
    // Brings the content's top to the top of the view: 280 - 700 = -420 for a content of 700. Both
    // sizes have to be set before this.
    _scrollLayer->setVirtualPosition(
        {_scrollLayer->getVirtualPosition().x, visible.height - _scrollLayer->getVirtualSize().height},
        /*animated=*/false);
}

bool Dialog_ScrollingList::listScrolls() const
{
    return _scrollLayer->getVirtualSize().height > _scrollLayer->getContentSize().height;
}

void Dialog_ScrollingList::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    _listTouches.forget();
}

void Dialog_ScrollingList::touchEnabled()
{
    Dialog_BasicPopupDuv::touchEnabled();
    // Decided again after the base call, so that a list that fits without scrolling stays
    // inactive.
    _scrollLayer->setIsActive(listScrolls());
}

bool Dialog_ScrollingList::onTouchBegan(Touch* touch, Event* event)
{
    // One touch at a time: a second finger is refused while the first is tracked.
    if (!isVisible() || _listTouches.isTracking())
        return false;
    if (!getTouchRect().contains(touch->getLocation()))
        return Dialog_BasicPopupDuv::onTouchBegan(touch, event);
    if (!_scrollMenu->isEnabled() || !_menu->isEnabled())
        return false;
    _listTouches.begin(touch, event, _scrollLayer, _scrollMenu);
    return true;
}

void Dialog_ScrollingList::onTouchMoved(Touch* touch, Event* event)
{
    _listTouches.move(touch, event);
}

void Dialog_ScrollingList::onTouchEnded(Touch* touch, Event* event)
{
    _listTouches.end(touch, event, /*cancelled=*/false);
}

void Dialog_ScrollingList::onTouchCancelled(Touch* touch, Event* event)
{
    _listTouches.end(touch, event, /*cancelled=*/true);
}

} // namespace game
