#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/LevelEnums.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class GameObject_Tile;
class Quest;
class Scene_Basic;

/// One goal on screen: its icon, its counter and, on the level display, a check mark once it is met. Collected
/// pictures fly into it from the board, and it pulses when its counter changes. The level display stacks icon and
/// counter; the lost screens and the level-info screen set them side by side.
class QuestIndicator : public engine::Node {
public:
    /// Null when the node cannot be made.
    static QuestIndicator* createWithQuest(Quest* quest, E_GUI_QUEST_TYPE place);
    bool initWithQuest(Quest* quest, E_GUI_QUEST_TYPE place);

    // Showing the goal's value.
    /// Works the flying picture out from the tile (none without one) and refreshes the counter.
    void updateWithQuest(GameObject_Tile* tile, Scene_Basic* scene, Quest* quest, bool animated, bool collected);
    /// Animated and collected, with a scene and a position other than (0, 0), a picture flies from the position and
    /// the counter changes when it has arrived; else the counter pulses at once.
    void updateWithQuest(engine::Vec2 position, E_GAME_OBJECT_TYPE object, E_GAME_TILE tile, float scale,
                         Scene_Basic* scene, Quest* quest, bool animated, bool collected);
    /// The intro flight of the goal's icon from a place in the scene; `landed` runs when the icon is in place.
    void animateQuestIcon(Quest* quest, engine::Vec2 startPosition, Scene_Basic* scene,
                          std::function<void()> landed = {});
    void hideIconAndCounter();
    void updateUI();
    /// Grows and shrinks the icon and shows the pending counter text halfway.
    void animateQuest();

    // State.
    bool isDone() const { return _done; }
    bool isPulseRunning() const { return _pulseRunning; }
    bool isFlightRunning() const { return _flightRunning; }
    bool isIconFlightRunning() const { return _iconFlightRunning; }
    E_GUI_QUEST_TYPE getPlace() const { return _place; }
    engine::Sprite* getIcon() const { return _icon; }
    engine::Label* getCounter() const { return _counter; }
    engine::Sprite* getCheckMark() const { return _checkMark; }
    /// The intro icon and its trail while they fly.
    const std::vector<engine::Node*>& getFlyingNodes() const { return _flyingNodes; }

    /// Lowers the intro flight under the dimming layer; the indicator's own actions go on.
    void pause() override;
    void resume() override;

private:
    struct FlightPicture {
        std::string frameName;
        float startScale = 1.0f;
        float grownScale = 1.0f;
        float endScale = 1.0f;
    };

    FlightPicture pictureFor(E_GAME_OBJECT_TYPE object, E_GAME_TILE tile, float scale) const;
    std::string trailFor(const Quest* quest, E_GAME_OBJECT_TYPE object) const;
    void flyCollected(engine::Vec2 position, E_GAME_OBJECT_TYPE object, E_GAME_TILE tile, float scale,
                      Scene_Basic* scene, const Quest* quest);
    void layOutStacked();
    void layOutSideBySide();
    void dropFlyingNode(engine::Node* node, Scene_Basic* scene);
    void moveFlyingNodes(int byZ);

    engine::RefPtr<engine::Label> _counter;
    std::string _pendingCounterText;
    bool _pulseRunning = false;
    bool _flightRunning = false;
    E_GUI_QUEST_TYPE _place = E_GUI_QUEST_TYPE::eNil;
    std::string _iconName;
    engine::RefPtr<engine::Sprite> _icon;
    engine::RefPtr<engine::Sprite> _checkMark;
    bool _done = false;
    bool _iconFlightRunning = false;
    std::vector<engine::Node*> _flyingNodes;
};

} // namespace game
