/*
 * Shows the player's jewels on a horizontally scrolling table whose cells are bent along the curve
 * of a rope. The table asks for cells by index, reuses those that left the view and has each one
 * placed, tilted and scaled by where it stands in the view. When another cell takes the middle,
 * its jewel's name appears and the controller is told. A cell's two pictures are children of the
 * table, not of the cell, so that the rope can pass between them; the cell therefore hands every
 * move, turn and scaling on to them. Changes in a jewel's state reach its cell through a
 * notification or a reload.
 */
#include "map/jewels/S_PU_Necklace.h"

#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/events/EventPayloads.h"
#include "core/events/NotificationHelper.h"
#include "core/events/NotificationKinds.h"
#include "core/text/GameText.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/base/Assert.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeAnimator.h"
#include "gui/progress/S_PU_Progressbar.h"
#include "gui/text/AniNodes.h"
#include "gui/widgets/ReriravJewel.h"
#include "map/jewels/IReriravScene.h"
#include "rules/LogicManager.h"
#include "rules/jewels/Logic_Rerirav.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr const char* kNamePlate = "bg_jewel_name.png";
constexpr const char* kRope = "necklace_rope.png";
constexpr const char* kNamePlaceholder = "X";
constexpr float kNameFontSize = 20.0f;
/// The name and its plate, as a share of the necklace's height.
constexpr float kNameHeightShare = 0.7f;
/// On narrow screens the plate shrinks to this share of the necklace's width, which still holds the longest name.
constexpr float kPlateWidestShare = 0.9f;

// The curve that the rope picture draws, as shares of the necklace's width and of the rope's height.
constexpr float kCurveLeftShare = 0.15f;
constexpr float kCurveRightShare = 0.85f;
constexpr float kCurveBaseShare = 0.085f;
constexpr float kCurveEndsShare = 0.285f;
/// How sharply the curve rises towards its ends.
constexpr float kCurvePower = 2.2f;
constexpr float kTiltDegrees = 22.5f;
/// A cell's place in the view, from 0 at the left edge to 1 at the right edge, at the middle.
constexpr float kViewMiddle = 0.5f;

/// A cell is a quarter of the necklace wide.
constexpr float kCellWidthShare = 0.25f;

// Cells within this share of the view from the middle grow, up to half as large again in the middle.
constexpr float kGrowingReach = 0.15f;
constexpr float kMiddleGrowth = 0.5f;

// The table snaps the cell nearest to the middle there and reports it at once.
constexpr float kAlignmentPoint = 0.5f;
constexpr float kOverscrollLimit = 0.4f;

// The rope passes between a jewel's two pictures. The cell itself holds only the time bar, which the front picture's
// flame must not cover.
constexpr int kFrontZOrder = C_GAME_ZORDER_RERIRAV_ROPE + 1;
constexpr int kBackZOrder = C_GAME_ZORDER_RERIRAV_ROPE - 1;
constexpr int kCellZOrder = C_GAME_ZORDER_RERIRAV_ROPE + 2;

JewelList& ownedJewels()
{
    return Data_UserState::getInstance()->getUserData()->jewels;
}

Data_UserStateJewel* ownedJewelAt(long index)
{
    const JewelList& jewels = ownedJewels();
    // Gives null for a negative index and for one past the end, which covers every index while the
    // player owns no jewels.
    return index >= 0 && static_cast<std::size_t>(index) < jewels.size() ? jewels[index].get() : nullptr;
}

Logic_Rerirav* rerirav()
{
    LogicManager* rules = LogicManager::getInstance();
    // Null when the rules do not exist, so callers must check, above all the necklace's
    // destructor.
    return rules ? rules->rerirav.get() : nullptr;
}

bool showsProgress(E_JEWEL_UPGRADE_STATE state)
{
    return state == E_JEWEL_UPGRADE_STATE::eUpgrading || state == E_JEWEL_UPGRADE_STATE::eDone;
}

} // namespace

// The cell.

S_PU_NecklaceCell* S_PU_NecklaceCell::create(const Size& cellSize, float scale, Node* table)
{
    return makeWith<S_PU_NecklaceCell>(&S_PU_NecklaceCell::init, cellSize, scale, table);
}

S_PU_NecklaceCell::S_PU_NecklaceCell()
{
    // Registered before the pictures and the bar exist; the handler returns early as long as the
    // cell has no jewel.
    NotificationHelper::getInstance()->registerNotification(this);
}

bool S_PU_NecklaceCell::init(const Size& cellSize, float scale, Node* table)
{
    WREN_ASSERT(table);
    _table = table;
    _scale = scale;
    setContentSize(cellSize);
    setAnchorPoint(kAnchorCenter);
    initGUI();
    return true;
}

void S_PU_NecklaceCell::initGUI()
{
    // Both pictures start without graphics and get them from the first jewel.
    _front = ReriravJewel::createWithJewel(C_RERIRAV_JEWEL_GRAPHICS_NULL, E_JEWEL_PART::eFront);
    _back = ReriravJewel::createWithJewel(C_RERIRAV_JEWEL_GRAPHICS_NULL, E_JEWEL_PART::eBack);
    _table->addChild(_front, kFrontZOrder);
    _table->addChild(_back, kBackZOrder);
    setLocalZOrder(kCellZOrder);

    const Size& size = getContentSize();
    _upgradeBar =
        S_PU_Progressbar::create(E_SPU_PROGRESS_TYPE::eNecklace, {size.width - 2 * C_GUI_DEFAULT_EDGE_OFFSET, 0.0f});
    // Starts faded out and hidden, in line with a cell that shows no progress.
    _upgradeBar->setOpacity(kTransparent);
    _upgradeBar->setVisible(false);
    addChild(_upgradeBar);
}

void S_PU_NecklaceCell::updateWithJewel(Data_UserStateJewel* jewel)
{
    // Compared before the member is overwritten; it decides further down whether the bar may fade
    // or must switch at once.
    const bool jewelChanged = jewel != _jewel;
    _jewel = jewel;
    if (!jewel)
        return;

    updateJewelVisual(_front, jewel);
    updateJewelVisual(_back, jewel);
    _front->setVisible(true);
    _back->setVisible(true);
    updateJewelPositions();
    // updateJewelVisual() has just set the pictures to the bare base scale. Setting the cell's own
    // rotation and scale again passes them on, so a jewel enlarged in the middle does not shrink
    // when it is refreshed.
    setRotation(getRotation());
    setScale(getScaleX(), getScaleY());

    const Size& size = getContentSize();
    _upgradeBar->updateWithJewel(jewel, /*animated=*/true, /*fromZero=*/false);
    _upgradeBar->setAnchorPoint(kAnchorTop);
    // The bar hangs by its top from the lower edge of a picture centred in the cell. In a cell 100
    // high with a picture 60 high, that is 50 - 30 = 20.
    _upgradeBar->setPosition(size.width / 2, size.height / 2 - _front->getContentSize().height / 2);
    showProgress(jewel->getJewelUpgradeState(), jewelChanged);
}

void S_PU_NecklaceCell::update()
{
    if (_jewel)
        updateWithJewel(_jewel);
}

void S_PU_NecklaceCell::showProgress(E_JEWEL_UPGRADE_STATE state, bool jewelChanged)
{
    // A cell that is not in the table yet, or that has just taken another jewel, switches at once.
    // A fade there would show the change from one jewel to the next as if an upgrade had started
    // or ended.
    const bool animated = getParent() && !jewelChanged;
    const bool show = showsProgress(state);
    // Going from upgrading to done keeps the bar and the flare on, so neither starts its fade
    // again.
    if (show == _barShown)
        return;
    _front->showEffectFlare(show, animated);
    NodeAnimator::nodeFade(_upgradeBar, show, animated);
    _barShown = show;
}

bool S_PU_NecklaceCell::isActiveJewel(const Data_UserStateJewel* jewel) const
{
    // Compares ids, so another object for the same jewel also matches.
    return jewel && _jewel && jewel->getJewelCFG().id == _jewel->getJewelCFG().id;
}

void S_PU_NecklaceCell::updateJewelVisual(ReriravJewel* picture, Data_UserStateJewel* jewel)
{
    if (!picture || !jewel)
        return;
    const S_JEWEL_GRAPHICS graphics = jewel->getJewelGraphics(Data_UserStateJewel::kCurrentLevel);
    picture->updateWithJewel(graphics, E_JEWEL_PART::eNil);
    picture->setScale(_scale);
    // The graphics say at which height of the picture the jewel hangs. That point lies on the
    // cell's position, and the picture turns and grows around it.
    picture->setAnchorPoint({kAnchorCenter.x, graphics.anchorNecklaceY});
}

void S_PU_NecklaceCell::updateJewelPositions()
{
    _front->setPosition(getPosition());
    _back->setPosition(getPosition());
}

void S_PU_NecklaceCell::setPosition(const Vec2& position)
{
    DT_Cell::setPosition(position);
    // The setter may run before the pictures exist. Both are made together in initGUI(), so
    // checking one is enough here and in the two setters below.
    if (_front)
        updateJewelPositions();
}

void S_PU_NecklaceCell::setRotation(float degrees)
{
    DT_Cell::setRotation(degrees);
    if (!_front)
        return;
    _front->setRotation(degrees);
    _back->setRotation(degrees);
}

void S_PU_NecklaceCell::setScale(float scaleX, float scaleY)
{
    DT_Cell::setScale(scaleX, scaleY);
    if (!_front)
        return;
    // The cell's own scale holds just the growth; the pictures also need the base scale. With a
    // base of 0.8 and a growth to 1.5 they are drawn at 1.2.
    _front->setScale(scaleX * _scale, scaleY * _scale);
    _back->setScale(scaleX * _scale, scaleY * _scale);
}

void S_PU_NecklaceCell::onCellWillRecycle()
{
    // Without a jewel the waiting cell ignores notifications, and its next jewel counts as changed
    // even if it is the same one, so the bar does not fade in from the old state.
    _jewel = nullptr;
    // The pictures stay in the table while the cell waits, so they must not show the old jewel meanwhile.
    _front->setVisible(false);
    _back->setVisible(false);
    _front->showEffectFlare(false, /*animated=*/false);
    NodeAnimator::nodeFade(_upgradeBar, /*in=*/false, /*animated=*/false);
    _barShown = false;
}

void S_PU_NecklaceCell::onJewelStateChanged(Notification* event)
{
    WREN_ASSERT(event);
    if (!_jewel || !isVisible())
        return;
    const JewelStateChange change = Notification_onJewelStateChanged::read(event);
    if (change.jewelId != _jewel->getJewelCFG().id)
        return;
    // An upgrade that has just begun fills its bar from zero. The bar gets its values before
    // showProgress() fades it in.
    if (change.oldState != E_JEWEL_UPGRADE_STATE::eUpgrading && change.newState == E_JEWEL_UPGRADE_STATE::eUpgrading)
        _upgradeBar->updateWithJewel(_jewel, /*animated=*/true, /*fromZero=*/true);
    // Goes by the state in the notification and does not ask the jewel again.
    showProgress(change.newState, /*jewelChanged=*/false);
}

// The necklace.

S_PU_Necklace* S_PU_Necklace::create(const Size& size, const Vec2& position, IReriravScene* scene)
{
    return makeWith<S_PU_Necklace>(&S_PU_Necklace::init, size, position, scene);
}

S_PU_Necklace::~S_PU_Necklace()
{
    // Hands the last reported index to the rules, which are asked for a starting index when a
    // necklace is built.
    if (Logic_Rerirav* rules = rerirav())
        rules->setLastSelectedJewel(_selectedIndex);
}

bool S_PU_Necklace::init(const Size& size, const Vec2& position, IReriravScene* scene)
{
    setContentSize(size);
    setPosition(position);
    setAnchorPoint(kAnchorCenter);
    setIgnoreAnchorPointForPosition(false);
    _scene = scene;
    initGUI();
    return true;
}

void S_PU_Necklace::initGUI()
{
    // While this is false, a name set during the first load appears without a fade.
    _built = false;
    const Size& size = getContentSize();
    const Vec2 namePosition{size.width / 2, kNameHeightShare * size.height};

    Sprite* plate = Sprite::create(kNamePlate);
    plate->setPosition(namePosition);
    // Squeezes the plate in width alone. On a necklace 300 wide the limit is 270, so a plate 360
    // wide is drawn at 0.75 of its width and at its full height.
    if (const float plateWidth = plate->getContentSize().width; plateWidth > kPlateWidestShare * size.width)
        plate->setScaleX(kPlateWidestShare * size.width / plateWidth);
    addChild(plate);

    _nameLabel = AniNodes_Label::create(GameText::getLabelWithFont(kNamePlaceholder, kNameFontSize),
                                        GameText::getLabelWithFont(kNamePlaceholder, kNameFontSize));
    _nameLabel->setPosition(namePosition);
    addChild(_nameLabel);

    Sprite* rope = Sprite::create(kRope);
    const float ropeWidth = rope->getContentSize().width;
    // The rope spans the whole necklace, and the jewels later take the same scale so that they fit
    // it. A picture without a width falls back to 1 and avoids a division by zero.
    _ropeScale = ropeWidth > 0.0f ? size.width / ropeWidth : 1.0f;
    rope->setScale(_ropeScale);
    rope->setPosition(size.width / 2, size.height / 2);

    const float ropeHeight = rope->getContentSize().height * _ropeScale;
    // The rope is centred, so half of the spare height lies below it. With a necklace 200 high and
    // a scaled rope 100 high, that is 50; the curve's lowest point is then at 58.5, its ends are
    // at 78.5 and its depth is 20.
    const float below = (size.height - ropeHeight) / 2;
    _curveLeft = kCurveLeftShare * size.width;
    _curveBase = below + kCurveBaseShare * ropeHeight;
    _curveWidth = (kCurveRightShare - kCurveLeftShare) * size.width;
    _curveDepth = below + kCurveEndsShare * ropeHeight - _curveBase;
    _tilt = kTiltDegrees;
    _cellSize = {kCellWidthShare * size.width, C_RERIRAV_TILE_SIZE.height};

    S_DYNAMIC_TABLE_CFG config;
    config.direction = E_SCROLL_DIRECTION::eHorizontal;
    config.snapToCells = true;
    config.reportAtOnce = true;
    config.alignmentPoint = kAlignmentPoint;
    config.overscrollLimit = kOverscrollLimit;
    _table = DynamicTable::create(this, this, config);
    _table->setUpdateMethod([this](DynamicTable* table, DT_Cell* cell) { updateCell(table, cell); });
    _table->setContentSize(size);
    _table->setAnchorPoint(kAnchorCenter);
    _table->setPosition(size.width / 2, size.height / 2);
    addChild(_table);
    // Z-orders rank the children of one parent, so the rope has to be in the table with the
    // pictures to pass between them.
    _table->addChild(rope, C_GAME_ZORDER_RERIRAV_ROPE);

    const Logic_Rerirav* rules = rerirav();
    const std::size_t start = rules && !ownedJewels().empty() ? rules->getJewelIndexToShow() : 0;
    // Needs the cell size, the curve and the update method set above, since loading creates and
    // places the cells.
    _table->reloadData(static_cast<long>(start));
    _built = true;
}

void S_PU_Necklace::updateWithJewel(Data_UserStateJewel* jewel, bool /*animated*/)
{
    if (!jewel)
        return;
    // The name fades if the necklace has been built; the `animated` argument plays no part.
    _nameLabel->setString(GameText::getTranslation(jewel->getJewelName(Data_UserStateJewel::kCurrentLevel)), _built);
    if (IReriravDelegate* controller = _scene ? _scene->getCurrentController() : nullptr)
        controller->onNecklaceSelected(jewel);
}

void S_PU_Necklace::reloadWithJewel(Data_UserStateJewel* jewel, bool animated)
{
    if (!jewel)
        return;
    // A jewel without a visible cell needs no refresh, because it gets its current data when the
    // table next asks for its cell. Unlike updateWithJewel(), this does not tell the controller of
    // a selection, so the controller is not called back.
    if (S_PU_NecklaceCell* cell = getCellOf(jewel))
        cell->update();
    _nameLabel->setString(GameText::getTranslation(jewel->getJewelName(Data_UserStateJewel::kCurrentLevel)), animated);
}

S_PU_NecklaceCell* S_PU_Necklace::getCellOf(const Data_UserStateJewel* jewel) const
{
    WREN_ASSERT(_table);
    for (DT_Cell* visible : _table->getVisibleCells()) {
        // The cast holds because dynamicTableCellAtIndex() supplies this table's cells and makes
        // them all of this type.
        auto* cell = static_cast<S_PU_NecklaceCell*>(visible);
        if (cell->isActiveJewel(jewel))
            return cell;
    }
    return nullptr;
}

void S_PU_Necklace::isTouchEnabled(bool enabled)
{
    if (_table)
        _table->touchEnabled = enabled;
}

Vec2 S_PU_Necklace::getJewelCenterPosition() const
{
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    // Worked out from the curve and not from a cell, so it is right even while the table is moving
    // or empty. On a necklace 300 wide the curve starts at 45 and is 210 wide, which puts the
    // middle at 150 from the left edge, at the curve's lowest height.
    return getPosition() - Vec2(size.width * anchor.x, size.height * anchor.y) +
           Vec2(_curveLeft + _curveWidth / 2, _curveBase);
}

void S_PU_Necklace::scrollToJewelID(int id)
{
    if (!_table)
        return;
    const std::size_t index = Logic_Rerirav::getJewelIndexFromId(id);
    // A jewel that is not found leaves the necklace where it is.
    if (index == Logic_Rerirav::kNoJewelIndex)
        return;
    _table->alignToCell(static_cast<long>(index), /*animated=*/true);
}

void S_PU_Necklace::updateCell(DynamicTable*, DT_Cell* cell)
{
    const float place = cell->getVirtualPosition();
    // Runs from 1 at the left edge over 0 in the middle to -1 at the right edge, so the jewels
    // tilt by 22.5 degrees one way, not at all, and 22.5 the other way. The height needs the
    // absolute value, since a negative number raised to 2.2 is not a number. At a place of 0.25
    // the cell has risen by about 0.22 of the depth.
    const float fromMiddle = 2 * (kViewMiddle - place);
    cell->setPosition(_curveLeft + place * _curveWidth,
                      _curveBase + std::pow(std::abs(fromMiddle), kCurvePower) * _curveDepth);
    cell->setRotation(fromMiddle * _tilt);

    const float distance = std::abs(place - kViewMiddle);
    // Falls off evenly from the middle: a distance of 0 gives 0.5, 0.075 gives 0.25 and 0.15 gives
    // 0. Without the limit, cells further out would shrink below their own size.
    const float growth = distance <= kGrowingReach ? kMiddleGrowth * (kGrowingReach - distance) / kGrowingReach : 0.0f;
    cell->setScale(1.0f + growth);
}

long S_PU_Necklace::dynamicTablenumberOfCells(DynamicTable*)
{
    return static_cast<long>(ownedJewels().size());
}

Size S_PU_Necklace::dynamicTableCellSizeForTable(DynamicTable*)
{
    return _cellSize;
}

DT_Cell* S_PU_Necklace::dynamicTableCellAtIndex(DynamicTable* table, long index)
{
    // Null when no used cell is waiting; a new one is then made with the rope's scale.
    auto* cell = static_cast<S_PU_NecklaceCell*>(table->dequeueCell());
    if (!cell)
        cell = S_PU_NecklaceCell::create(_cellSize, _ropeScale, table);
    // The table can ask for an index without a jewel; a reused cell then keeps its pictures
    // hidden.
    cell->updateWithJewel(ownedJewelAt(index));
    return cell;
}

void S_PU_Necklace::onDynamicTableAutoAlignIndexChanged(DynamicTable*, long index)
{
    updateWithJewel(ownedJewelAt(index), /*animated=*/false);
    // Kept for the destructor, and recorded even when no jewel stands at that index.
    _selectedIndex = index;
}

void S_PU_Necklace::onDynamicTableCellTouched(DynamicTable*, DT_Cell*)
{
    // Which cell was touched is not passed on, so a press on any jewel means the same to the
    // controller.
    if (IReriravDelegate* controller = _scene ? _scene->getCurrentController() : nullptr)
        controller->onNecklaceCellPressed();
}

} // namespace game
