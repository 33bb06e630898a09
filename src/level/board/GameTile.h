#pragma once

#include "data/config/TutorialConfig.h"
#include "gui/widgets/SpriteFadeAnimation.h"

namespace engine {
class Label;
}

namespace game {

class ITileZOrderDelegate;

/// What a layer of a cell draws.
enum class E_TILE_GRAPHICS_TYPE : int {
    eNil = 0,
    eTile = 1,
    eObject = 2,
};

/// One drawing layer of a board cell: its tile, the copy of its tile, or its object.
class GameTile : public SpriteFadeAnimation {
public:
    static GameTile* create(E_TILE_GRAPHICS_TYPE type);
    bool initWithType(E_TILE_GRAPHICS_TYPE type);

    // What it shows.
    /// For tile layers only.
    void updateWithTile(E_GAME_TILE tile);
    void updateWithProperty(E_GAME_OBJECT_TYPE object);
    void updateBombTurnCount(int turns);
    void setHighlight(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    void setEnabledFade(bool dark, bool animated);
    E_TILE_GRAPHICS_TYPE getGraphicsType() const { return _graphicsType; }

    // The layer is visible while the game wants it seen and it has something to show.
    void setVisibilityLogic(bool visible);
    void setVisibilityTexture(bool visible);

    // Depth.
    E_TILE_Z_ORDER getTileZOrder() const { return _tileZOrder; }
    void setTileZOrder(E_TILE_Z_ORDER order);
    void setZOrderDelegate(ITileZOrderDelegate* delegate) { _zOrderDelegate = delegate; }

    // Size. Whatever the picture, it is scaled to the custom width.
    void setCustomSize(const engine::Size& size);
    /// Every new frame passes through here.
    void setContentSize(const engine::Size& size) override;
    void updateRealSize();
    void updateUI();
    /// The picture's own scale on the board, without the fit to the cell.
    float getScaleFactor() const { return _scaleFactor; }
    /// What fits the picture to the custom size; 1 until both are known.
    float getSizeRatio() const;

    void stopAllActionsOnArt();

    /// The cell that the layer stood on when a drag began under a tutorial hint.
    S_GRID_POS dragStart;

private:
    engine::Sprite* addHighlightSprite(int z);
    void showHighlightFrame(engine::Sprite& sprite, const std::string& frame);

    float _scaleFactor = 1.0f;
    float _angle = 0.0f;
    bool _highlighted = false;
    engine::RefPtr<engine::Sprite> _glow;
    engine::RefPtr<engine::Sprite> _active;
    engine::RefPtr<engine::Label> _bombLabel;
    engine::Size _customSize;
    engine::Size _realSize;
    E_TILE_Z_ORDER _tileZOrder = E_TILE_Z_ORDER::eAbove;
    ITileZOrderDelegate* _zOrderDelegate = nullptr;
    bool _visibleByLogic = true;
    bool _visibleByTexture = false;
    bool _initialised = false;
    E_TILE_GRAPHICS_TYPE _graphicsType = E_TILE_GRAPHICS_TYPE::eNil;
    engine::Color3B _bombColour = engine::kBlack;
};

} // namespace game
