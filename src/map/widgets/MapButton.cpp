/*
 * Builds a level button and keeps its icon, flare, stars and horns in line with the player's
 * result. updateWithState() adds or removes parts, and updateIcon() then places those that may
 * live in the sprite batch. Parts in the batch are not children of the button, so they inherit
 * neither its position and scale nor its visibility. The overridden setters therefore pass each
 * change on to them, and a new part that goes into the batch must be added to those setters too.
 */
#include "map/widgets/MapButton.h"

#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "map/widgets/MapChest.h"

#include <string>

namespace game {

using namespace engine;

namespace {

constexpr float kNumberFontSize = 20.0f;
constexpr Vec2 kNumberAnchor{0.5f, 0.4f}; ///< Of the button's size.
/// Where the icon and the hard-level mark stand off the button's centre.
constexpr Vec2 kIconOffset{2.0f, -9.0f};

constexpr int kFlareZOrder = -1;
constexpr float kFlareTurnSeconds = 20.0f;
constexpr float kFullTurnDegrees = 360.0f;
constexpr float kFlarePulseSeconds = 5.0f;
constexpr float kFlarePulseScale = 1.5f;

// The stars hang under the number, fanned out: the outer ones smaller, tilted and lifted.
constexpr float kStarDropBelowNumber = 16.0f;
constexpr float kStarBatchDropOfHeight = 0.1f;
constexpr float kStarScale = 0.75f;
constexpr float kStarSpreadOfWidth = 0.85f;
constexpr float kStarLiftOfHeight = 0.2f;
constexpr float kTwoStarsTilt = 12.5f;
constexpr float kThreeStarsTilt = 25.0f;
constexpr int kMaxStars = 3;

const char* const kActiveIcon = "level_active.png";
const char* const kLockedIcon = "level_locked.png";
const char* const kFlareFrame = "jewel_bg_flare.png";
const char* const kStarFrame = "level_star.png";
const char* const kHornsFrame = "hard_level_horns.png";
const char* const kLockedHornsFrame = "hard_level_horns_black.png";

// Compares by enum order: the open state and the star states must stay in one unbroken run from
// eOpen to eThreeStars.
bool isOpen(E_MAP_ITEM_STATE state)
{
    return state >= E_MAP_ITEM_STATE::eOpen && state <= E_MAP_ITEM_STATE::eThreeStars;
}

std::string numberText(const Data_Level& level)
{
    // Levels are stored from 0 and shown from 1, so level 0 reads "1". The gold mine counts its
    // levels separately.
    const int number =
        level.getWorldType() == E_LEVEL_WORLD_TYPE::eGoldMine ? level.getLevelGoldMine() + 1 : level.getLevel() + 1;
    return std::to_string(number);
}

} // namespace

MapButton* MapButton::createWithLevel(SpriteBatchNode* batch, Data_Level* level, E_MAP_ITEM_STATE state,
                                      const MenuCallback& callback)
{
    return makeWith<MapButton>(&MapButton::initWithLevel, batch, level, state, callback);
}

bool MapButton::initWithLevel(SpriteBatchNode* batch, Data_Level* level, E_MAP_ITEM_STATE state,
                              const MenuCallback& callback)
{
    if (!level || !initButton(0.0f, callback))
        return false;
    // The flare goes in at -1, so the icon at 0 stays in front of it, in the button as well as in
    // the batch.
    iconSprite->setLocalZOrder(0);
    setIconForState(state);
    autoSize(kDefaultMargin);

    // Must be set before updateWithState() below, which reads the level's difficulty through it.
    _level = level;
    _numberLabel = GameText::getLabelWithFont(numberText(*level), kNumberFontSize);
    _numberLabel->setPosition(getContentSize().width * kNumberAnchor.x, getContentSize().height * kNumberAnchor.y);
    addChild(_numberLabel);

    if (batch) {
        // The reference keeps the icon alive between the two parents, since removeChild() gives up
        // the one that the button held.
        RefPtr<Sprite> icon = iconSprite;
        removeChild(icon, /*cleanup=*/false);
        batch->addChild(icon);
        // Set before updateWithState(), so that the flare and stars made there join the icon in
        // the batch and updateIcon() works in the batch's coordinates.
        _batch = batch;
    }
    updateWithState(state);
    setCascadeOpacityEnabled(false);
    return true;
}

void MapButton::setIconForState(E_MAP_ITEM_STATE state)
{
    if (isOpen(state))
        setIcon(kActiveIcon);
    else if (state == E_MAP_ITEM_STATE::eLocked)
        setIcon(kLockedIcon);
    // Any other state has no picture of its own: the icon keeps the one it had.
}

Node* MapButton::partsParent()
{
    return _batch ? static_cast<Node*>(_batch) : this;
}

// Can be called again whenever the result changes, because the parts are brought up to date rather
// than rebuilt blindly: going from eOpen to a star state takes the flare away and adds the stars.
void MapButton::updateWithState(E_MAP_ITEM_STATE state)
{
    setEnabled(state != E_MAP_ITEM_STATE::eLocked);
    setOpacity(kOpaque);
    setIconForState(state);
    showFlare(state == E_MAP_ITEM_STATE::eOpen);
    showStars(state);
    // A level whose file is missing has no definition and so no difficulty: it stays unmarked.
    const Data_LevelDetail* detail = _level->getLevelDetail();
    if (detail && detail->getLevelDifficultyType() == HARD_LEVEL_MARK_LEVEL_DIFFICULTY)
        showHardLevelMark(state);
}

void MapButton::showFlare(bool on)
{
    if (on && !_flare) {
        _flare = Sprite::create(kFlareFrame);
        partsParent()->addChild(_flare, kFlareZOrder);
        // Two endless actions run side by side: one turn takes 20 s, one pulse 5 s up to 1.5 and 5
        // s back to 1, so two pulses fit into a turn.
        _flare->runAction(
            RepeatForever::create(Ease::out(Curve::eSine, RotateBy::create(kFlareTurnSeconds, kFullTurnDegrees))));
        _flare->runAction(RepeatForever::create(
            Ease::out(Curve::eSine, Sequence::create(ScaleTo::create(kFlarePulseSeconds, kFlarePulseScale),
                                                     ScaleTo::create(kFlarePulseSeconds, 1.0f)))));
        updateIcon();
    } else if (!on && _flare) {
        _flare->removeFromParent();
        _flare = nullptr;
    }
}

void MapButton::showStars(E_MAP_ITEM_STATE state)
{
    const std::size_t wanted = EnumTranslators::E_MAP_ITEM_STATEToStarCount(state);
    // A pass adds or removes at most one star, so three passes get from any count up to three to
    // any other. From three stars to one, two passes remove a star and the last does nothing.
    for (int pass = 0; pass < kMaxStars; ++pass) {
        if (_stars.size() < wanted) {
            Sprite* star = Sprite::create(kStarFrame);
            partsParent()->addChild(star);
            _stars.push_back(star);
        } else if (_stars.size() > wanted) {
            _stars.back()->removeFromParent();
            _stars.pop_back();
        }
    }
    if (wanted == 0)
        return;
    // Stored first, because updateIcon() picks the layout of the stars by it.
    _starState = state;
    updateIcon();
}

// Makes the mark anew each time, as its picture depends on whether the level is locked. It stays a
// child of the button even when there is a batch, so updateIcon() has no need to place it.
void MapButton::showHardLevelMark(E_MAP_ITEM_STATE state)
{
    if (_hardLevelMark) {
        _hardLevelMark->removeFromParent();
        _hardLevelMark = nullptr;
    }
    _hardLevelMark = Sprite::create(state == E_MAP_ITEM_STATE::eLocked ? kLockedHornsFrame : kHornsFrame);
    _hardLevelMark->setPosition(getContentSize().center() + kIconOffset);
    _hardLevelMark->setBlendFunc(kBlendPremultiplied);
    addChild(_hardLevelMark);
}

void MapButton::updateIcon()
{
    // The setters below lead here too, and they may run before the icon exists.
    if (!iconSprite)
        return;
    const Size size = getContentSize();
    const float s = getScaleX();
    const Vec2 position = getPosition();
    // In the batch the button's position and scale are worked in by hand, which takes for granted
    // that the batch shares the coordinates of the button's parent. A button at (100, 200) with
    // scale 0.5 puts its icon at (101, 195.5). Without a batch the button's own transform does
    // this, and the centre plus the offset is enough.
    if (_batch) {
        iconSprite->setPosition(position + kIconOffset * s);
        iconSprite->setScale(s);
    } else {
        iconSprite->setPosition(size.center() + kIconOffset);
    }
    if (_flare) {
        _flare->setPosition(iconSprite->getPosition());
        if (_batch)
            _flare->setScale(s);
    }
    // Also guards what follows: front() needs a star, and the number label, which is created after
    // the first sizing, is certain to exist once there are stars.
    if (_stars.empty())
        return;

    float unit = 1.0f;
    Vec2 base;
    if (_batch) {
        unit = s;
        // With the button at (100, 200), scale 0.5 and height 60, the base is x = 100.5 and y =
        // 200 - 8 - 6 = 186.
        base = {position.x + s, position.y - kStarDropBelowNumber * s - kStarBatchDropOfHeight * size.height};
    } else {
        base = _numberLabel->getPosition() + Vec2{1.0f, -kStarDropBelowNumber};
    }
    // For a star picture of 20 by 20 and unit 1, t is 0.75, dx 12.75 and dy 3. Three stars then
    // stand at -12.75, 0 and 12.75 with the outer ones 3 higher, two stars at -6.375 and 6.375,
    // both 0.75 higher.
    const float t = kStarScale * unit;
    const Size starSize = _stars.front()->getContentSize();
    const float dx = t * kStarSpreadOfWidth * starSize.width;
    const float dy = t * kStarLiftOfHeight * starSize.height;

    const auto place = [](Sprite* star, Vec2 at, float scale, float rotation) {
        star->setPosition(at);
        star->setScale(scale);
        star->setRotation(rotation);
    };
    switch (_starState) {
    case E_MAP_ITEM_STATE::eOneStar:
        if (!_stars.empty())
            place(_stars[0], base, t, 0.0f);
        break;
    case E_MAP_ITEM_STATE::eTwoStars:
        // The size checks keep the indexes in range should the number of stars and the stored
        // state ever disagree.
        if (_stars.size() >= 2) {
            place(_stars[0], base + Vec2{-dx / 2, dy / 4}, t, kTwoStarsTilt);
            place(_stars[1], base + Vec2{dx / 2, dy / 4}, t, -kTwoStarsTilt);
        }
        break;
    case E_MAP_ITEM_STATE::eThreeStars:
        if (_stars.size() >= 3) {
            place(_stars[0], base + Vec2{-dx, dy}, t, kThreeStarsTilt);
            // The middle star has the full unit scale, the outer ones only three quarters of it.
            place(_stars[1], base, unit, 0.0f);
            place(_stars[2], base + Vec2{dx, dy}, t, -kThreeStarsTilt);
        }
        break;
    default: break;
    }
}

void MapButton::setScale(float scaleX, float scaleY)
{
    // The base class comes first in these setters, because updateIcon() reads the new values back
    // through the getters.
    UB_Icon::setScale(scaleX, scaleY);
    updateIcon();
}

void MapButton::setPosition(const Vec2& position)
{
    UB_Icon::setPosition(position);
    updateIcon();
}

void MapButton::setContentSize(const Size& size)
{
    UB_Icon::setContentSize(size);
    updateIcon();
}

void MapButton::setVisible(bool visible)
{
    UB_Icon::setVisible(visible);
    // Parts in the batch do not follow the button's visibility by themselves. A set batch also
    // means that the icon exists.
    if (_batch) {
        iconSprite->setVisible(visible);
        if (_flare)
            _flare->setVisible(visible);
    }
    // The chest is not a child of the button. While its recorded state is eOpening it stays
    // hidden, even when the button is shown.
    if (attachedChest)
        attachedChest->setVisible(visible && attachedCrateState != E_MAP_CRATE_STATE::eOpening);
    for (Sprite* star : _stars)
        star->setVisible(visible);
}

// Culling is kept apart from visibility, so a part that was hidden on purpose is still hidden when
// the button comes back on screen. The attached chest is not touched here.
void MapButton::setOffScreen(bool offScreen)
{
    setCulled(offScreen);
    if (!_batch)
        return;
    iconSprite->setCulled(offScreen);
    if (_flare)
        _flare->setCulled(offScreen);
    for (Sprite* star : _stars)
        star->setCulled(offScreen);
}

} // namespace game
