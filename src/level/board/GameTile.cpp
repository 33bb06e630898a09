/*
 * Draws one layer of a cell, either its tile or its object, by turning an enum value into a frame,
 * a scale, an angle and a drawing order. A new frame can change the content size, which leads
 * through updateRealSize to updateUI, where scale and angle are applied together. Visibility is
 * the product of two separate flags, one for game logic and one for whether there is anything to
 * draw. Tile layers also carry glow and active sprites, and a turn label once a bomb count has
 * been set.
 */
#include "level/board/GameTile.h"

#include "core/constants/AssetNames.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "engine/actions/Ease.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/render/SpriteFrame.h"
#include "gui/NodeAnimator.h"
#include "level/board/ITileZOrderDelegate.h"

namespace game {

using namespace engine;

namespace {

constexpr float kColourTileScale = 0.9f;
constexpr float kObjectFadeSeconds = 0.9f;
constexpr float kTintSeconds = 1.5f;
constexpr float kBombFontSize = 15.0f;
constexpr float kQuarterTurn = 90.0f;
constexpr unsigned kMostQuarterTurns = 2;
constexpr int kGlowZ = -1;
constexpr int kActiveZ = 0;

const std::string& orEmptyFrame(const std::string& frame)
{
    // The result may refer to the argument itself, so when that is a temporary it has to be used
    // within the same expression.
    return frame.empty() ? C_GAME_BATCH_TILE_EMPTY : frame;
}

} // namespace

GameTile* GameTile::create(E_TILE_GRAPHICS_TYPE type)
{
    return makeWith<GameTile>(&GameTile::initWithType, type);
}

bool GameTile::initWithType(E_TILE_GRAPHICS_TYPE type)
{
    _graphicsType = type;
    setSpriteFrame(C_GAME_BATCH_TILE_EMPTY);
    // Object layers get no highlight sprites, so updateWithTile, which dereferences both, is for
    // tile layers alone.
    if (type == E_TILE_GRAPHICS_TYPE::eTile) {
        _glow = addHighlightSprite(kGlowZ);
        _active = addHighlightSprite(kActiveZ);
    }
    setCascadeColorEnabled(true);
    setVisible(false);
    // Set last, because updateUI does nothing until then.
    _initialised = true;
    return true;
}

void GameTile::updateWithTile(E_GAME_TILE tile)
{
    // Comes before the highlight frames are set, so that they already see the cleared flag and
    // stay hidden.
    if (tile == E_GAME_TILE::eRandom)
        setHighlight(false);

    setSpriteFrame(orEmptyFrame(EnumTranslators::E_GAME_TILE_Sprite(tile, E_GAME_TILE_STATE::ePassive)));
    const bool shrunk = (isPlainColour(tile) || isPowerTile(tile)) && !GlobalSettings::getInstance()->stoneTiles;
    _scaleFactor = shrunk ? kColourTileScale : 1.0f;
    showHighlightFrame(*_glow, EnumTranslators::E_GAME_TILE_Sprite(tile, E_GAME_TILE_STATE::eGlow));
    showHighlightFrame(*_active, EnumTranslators::E_GAME_TILE_Sprite(tile, E_GAME_TILE_STATE::eActive));

    // Remembered even without a label, as updateBombTurnCount may create one later and needs the
    // colour.
    _bombColour = EnumTranslators::E_GAME_TILE_BombColour(tile);
    if (_bombLabel) {
        _bombLabel->setVisible(isBomb(tile));
        _bombLabel->setColor(_bombColour);
    }
    // The scale factor changed after the frame was set, so the size has to be applied once more.
    updateUI();
    setTileZOrder(E_TILE_Z_ORDER::eAbove);
}

void GameTile::updateWithProperty(E_GAME_OBJECT_TYPE object)
{
    const S_OBJECT_SPRITE look = EnumTranslators::E_GAME_OBJECT_TYPE_Sprite(object);
    _scaleFactor = look.scale;
    // Whole quarter turns: a draw of 2 gives 180 degrees.
    _angle =
        look.randomRotation ? kQuarterTurn * static_cast<float>(MathUtils::getRandomUint(0, kMostQuarterTurns)) : 0.0f;
    if (look.animated) {
        animationStartWithSpeed(orEmptyFrame(look.file), static_cast<unsigned>(look.frameCount), kObjectFadeSeconds,
                                look.animationRotation);
        // The angle that the animation drew has to outlast the rescaling at each of its frames.
        if (look.animationRotation != E_ANIMATION_ROTATION::eNil)
            _angle = getRotation();
    } else {
        animationStop();
        setSpriteFrame(orEmptyFrame(look.file));
    }
    updateUI();
    setTileZOrder(look.layer);
}

void GameTile::updateBombTurnCount(int turns)
{
    // The label is made at the first count and then reused; updateWithTile hides it when the tile
    // is no bomb.
    if (!_bombLabel) {
        _bombLabel = GameText::getLabelWithFont("0", kBombFontSize);
        _bombLabel->setColor(_bombColour);
        addChild(_bombLabel);
    }
    _bombLabel->setString(std::to_string(turns));
    _bombLabel->setPosition(getContentSize().center());
}

void GameTile::setHighlight(bool highlighted)
{
    // The state is stored even on an object layer, which has nothing to fade. An unchanged state
    // returns early, so a running fade is not started again.
    if (std::exchange(_highlighted, highlighted) == highlighted || !_glow)
        return;
    NodeAnimator::nodeFade(_glow, highlighted, /*animated=*/true);
    NodeAnimator::nodeFade(_active, highlighted, /*animated=*/true);
}

void GameTile::setEnabledFade(bool dark, bool animated)
{
    // An earlier tint still running would go on changing the colour set below.
    stopActionByTag(C_ANIM_TAG_GAME_TILE_FADE);
    const Color3B colour = dark ? C_COLOR_DARK_TILE : kWhite;
    if (animated)
        runAction(
            tagged(C_ANIM_TAG_GAME_TILE_FADE, Ease::out(Curve::eExponential, TintTo::create(kTintSeconds, colour))));
    else
        setColor(colour);
}

void GameTile::setVisibilityLogic(bool visible)
{
    _visibleByLogic = visible;
    // Both flags must agree. A respawned tile with no picture yet has logic true and texture
    // false, and stays hidden.
    setVisible(_visibleByLogic && _visibleByTexture);
}

void GameTile::setVisibilityTexture(bool visible)
{
    _visibleByTexture = visible;
    setVisible(_visibleByLogic && _visibleByTexture);
}

void GameTile::setTileZOrder(E_TILE_Z_ORDER order)
{
    if (order == _tileZOrder)
        return;
    // The delegate hears of the change before it is stored, so during the call getTileZOrder still
    // gives the old order and the argument is the one to use.
    if (_zOrderDelegate)
        _zOrderDelegate->onTileZOrderChanged(this, order);
    _tileZOrder = order;
}

void GameTile::setCustomSize(const Size& size)
{
    _customSize = size;
    updateUI();
}

void GameTile::setContentSize(const Size& size)
{
    SpriteFadeAnimation::setContentSize(size);
    updateRealSize();
}

void GameTile::updateRealSize()
{
    // Without a picture the size is zero, and updateUI then leaves the last scale and angle alone.
    _realSize = hasPicture() ? getSpriteFrame()->getOriginalSize() : Size();
    updateUI();
}

float GameTile::getSizeRatio() const
{
    // Falls back to 1 while either width is unknown, which also avoids dividing by zero. Only
    // widths count: a custom width of 120 over a picture of 100 gives 1.2.
    return _customSize.width == 0.0f || _realSize.width == 0.0f ? 1.0f : _customSize.width / _realSize.width;
}

void GameTile::updateUI()
{
    if (!_initialised || _customSize.width == 0.0f || _realSize.width == 0.0f)
        return;
    // With a ratio of 1.2 and a colour tile's factor of 0.9, the scale is 1.08. Scale or rotation
    // set from outside is overwritten here at the next update.
    setScale(getSizeRatio() * _scaleFactor);
    setRotation(_angle);
}

void GameTile::stopAllActionsOnArt()
{
    for (Node* node : std::initializer_list<Node*>{this, _glow.get(), _active.get(), _bombLabel.get()}) {
        // Object layers have no highlight sprites, and the label is missing until a first bomb
        // count.
        if (!node)
            continue;
        node->stopAllActions();
        node->unscheduleAllCallbacks();
    }
}

Sprite* GameTile::addHighlightSprite(int z)
{
    Sprite* sprite = Sprite::create();
    sprite->setVisible(false);
    // Starts transparent as well as hidden, so the first fade in begins from nothing.
    sprite->setOpacity(kTransparent);
    addChild(sprite, z);
    return sprite;
}

void GameTile::showHighlightFrame(Sprite& sprite, const std::string& frame)
{
    sprite.setSpriteFrame(orEmptyFrame(frame));
    sprite.setPosition(getContentSize().center());
    // A tile without such a frame shows no highlight, even while the layer is highlighted.
    sprite.setVisible(_highlighted && !frame.empty());
}

} // namespace game
