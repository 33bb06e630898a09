/*
 * Builds a clipped vertical table and two stretched sprites as siblings in a dialog, and returns
 * references to all three. Because none contains another, the z-orders alone stack them and
 * placeBelow() has to move them together.
 */
#include "gui/social/FramedList.h"

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Scale9Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kBackground = "socialBack.png";
constexpr const char* kShadow = "socialBackShadow.png";
constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
/// The table is this many edges narrower than the dialog's inside, the frame one.
constexpr float kTableInset = 1.5f;
/// How far the rows can be pulled past their ends, in view lengths.
constexpr float kOverscrollLimit = 0.4f;

// The shadow lies above the table, so it is drawn over the rows that scroll beneath it.
enum ZOrder : int { eBackground = 1, eTable = 2, eShadow = 3 };

RefPtr<Scale9Sprite> addFramePart(Node* dialog, const char* frame, const Size& size, int zOrder)
{
    RefPtr<Scale9Sprite> sprite = GameText::getScale9Sprite(frame, /*fromSpriteFrame=*/true);
    sprite->setContentSize(size);
    dialog->addChild(sprite, zOrder);
    return sprite;
}

} // namespace

FramedList FramedList::addTo(Node* dialog, IDynamicTableDelegate* delegate, IDynamicTableDataSource* source,
                             float innerWidth, float listHeight)
{
    // An overscroll limit of 0.4 lets a list 200 high be pulled 80 past its ends.
    S_DYNAMIC_TABLE_CFG config;
    config.direction = E_SCROLL_DIRECTION::eVertical;
    config.overscrollLimit = kOverscrollLimit;
    FramedList list;
    list.table = DynamicTable::create(delegate, source, config);
    list.table->setIsScissorsEnabled(true);
    list.table->touchEnabled = true;
    // With an inner width of 300 and an edge of 10 the table is 285 wide and the frame 290, which
    // leaves 2.5 of frame on either side once they are centred.
    list.table->setContentSize({innerWidth - kTableInset * kEdge, listHeight});
    dialog->addChild(list.table, ZOrder::eTable);

    const Size frameSize{innerWidth - kEdge, listHeight};
    list.background = addFramePart(dialog, kBackground, frameSize, ZOrder::eBackground);
    list.shadow = addFramePart(dialog, kShadow, frameSize, ZOrder::eShadow);
    return list;
}

void FramedList::placeBelow(Node* node, float gap) const
{
    // All three have the same height and get the same gap, so snapping each to the node by itself
    // keeps them aligned.
    for (Node* part :
         {static_cast<Node*>(table.get()), static_cast<Node*>(background.get()), static_cast<Node*>(shadow.get())})
        GlobalMethods::positionNodeSnapToNodeCenter(part, node, E_SIDE::eBelow, gap);
}

} // namespace game
