#pragma once

#include "core/enums/WorldEnums.h"
#include "gui/buttons/UB_Icon.h"

#include <vector>

namespace engine {
class Label;
class Node;
class Sprite;
class SpriteBatchNode;
} // namespace engine

namespace game {

class Data_Level;
class MapChest;

/// The button of one level on a map: locked or open icon, a turning flare while the level waits to be passed, up to
/// three stars for the best result and horns on a hard level. With a sprite batch its icon, flare and stars live in
/// the batch, so that all level buttons of a map draw at once, and the button keeps them in step with itself.
class MapButton : public UB_Icon {
public:
    /// The batch may be null; the callback is given the button.
    static MapButton* createWithLevel(engine::SpriteBatchNode* batch, Data_Level* level, E_MAP_ITEM_STATE state,
                                      const engine::MenuCallback& callback);
    bool initWithLevel(engine::SpriteBatchNode* batch, Data_Level* level, E_MAP_ITEM_STATE state,
                       const engine::MenuCallback& callback);

    // The look for the player's result, and its parts.
    void updateWithState(E_MAP_ITEM_STATE state);
    void showFlare(bool on);
    void showStars(E_MAP_ITEM_STATE state);
    void showHardLevelMark(E_MAP_ITEM_STATE state);
    /// Places the parts that may live in the batch.
    void updateIcon();

    // The parts in the batch follow these.
    using UB_Icon::setPosition;
    using UB_Icon::setScale;
    void setScale(float scaleX, float scaleY) override;
    void setPosition(const engine::Vec2& position) override;
    void setContentSize(const engine::Size& size) override;
    /// Also shows the attached chest, unless its crate is recorded as opened.
    void setVisible(bool visible) override;
    /// Leaves the button and its parts in the batch out of drawing while the map shows another stretch of the path;
    /// their visibility stays as it is.
    void setOffScreen(bool offScreen);

    Data_Level* getLevel() const { return _level; }
    engine::Label* getNumberLabel() const { return _numberLabel; }
    engine::Sprite* getFlare() const { return _flare; }
    const std::vector<engine::Sprite*>& getStars() const { return _stars; }
    engine::Sprite* getHardLevelMark() const { return _hardLevelMark; }
    engine::SpriteBatchNode* getBatch() const { return _batch; }

    // The chest that stands beside the button, written by the map.
    MapChest* attachedChest = nullptr;
    E_MAP_CRATE_STATE attachedCrateState = E_MAP_CRATE_STATE::eClosed;

private:
    void setIconForState(E_MAP_ITEM_STATE state);
    /// The batch when there is one, else the button.
    engine::Node* partsParent();

    Data_Level* _level = nullptr;
    engine::Label* _numberLabel = nullptr;
    engine::Sprite* _flare = nullptr;
    std::vector<engine::Sprite*> _stars;
    engine::SpriteBatchNode* _batch = nullptr;
    E_MAP_ITEM_STATE _starState = E_MAP_ITEM_STATE::eLocked;
    engine::Sprite* _hardLevelMark = nullptr;
};

} // namespace game
