#pragma once

#include "gui/scenes/Scene_Basic.h"

#include <vector>

namespace engine {
class Label;
class SpriteBatchNode;
} // namespace engine

namespace game {

class MapButton;
class Spine_Animation;
class UB_Circle;

/// The screen of the gold-mine event: the mine with the event's reward and the time left in the running day, and a
/// zigzag of the event's level buttons that climbs towards it. It goes back to the map of the last played world when
/// the player asks, when the day runs out, and at once when the event is already completed.
class Scene_GoldMineEvent : public Scene_Basic {
public:
    static Scene_GoldMineEvent* create();
    Scene_GoldMineEvent();

    // The player's choices.
    void onButtonPressedMap(engine::Ref* sender);
    /// The sender is the pressed MapButton.
    void onButtonPressedLevel(engine::Ref* sender);
    void onButtonBackPressed() override;
    void onButtonPressedMessageBoxOk(MenuNode* box, unsigned tag) override;

    // The countdown.
    void update(float deltaSeconds) override;
    /// Also leaves for the map once the day is over.
    void updateTimerValue();

    // What tests and the layout read.
    Spine_Animation* getMine() const { return _mine; }
    engine::Label* getRewardLabel() const { return _rewardLabel; }
    engine::Label* getTimerLabel() const { return _timerLabel; }
    UB_Circle* getBackButton() const { return _backButton; }
    const std::vector<engine::RefPtr<MapButton>>& getLevelButtons() const { return _levelButtons; }

protected:
    void initGUI() override;

private:
    void addBackground();
    void addMine();
    void addLabels();
    void addBackButton();
    void initLevelButtons();
    /// The map of the last played world, asked for once.
    void returnToMap();

    engine::RefPtr<UB_Circle> _backButton;
    engine::RefPtr<Spine_Animation> _mine;
    engine::RefPtr<engine::Label> _rewardLabel;
    engine::RefPtr<engine::Label> _timerLabel;
    engine::RefPtr<engine::SpriteBatchNode> _buttonBatch;
    std::vector<engine::RefPtr<MapButton>> _levelButtons;
    /// Starts full, so that the first frame refreshes the timer.
    float _secondAccumulator = 2.0f;
    bool _returning = false;
};

} // namespace game
