#pragma once

#include "core/enums/SkeletonEnums.h"
#include "gui/scenes/Scene_Basic.h"

#include <span>

namespace engine {
class Label;
class NodeGrid;
class Touch;
} // namespace engine

namespace game {

class Spine_Animation;
class UB_Circle;

/// A development screen that shows one skeleton kind at a time on a black ground and steps through its animations,
/// naming the animation and its sound. Four text buttons step the animation and the kind, a map button leaves.
class Scene_DebugSpine : public Scene_Basic {
public:
    static Scene_DebugSpine* create();

    /// The kinds the viewer steps through, in order.
    static std::span<const E_SPINE_ANIMATION> kinds();

    // The buttons.
    void onButtonPressedNextAnim(engine::Ref* sender);
    void onButtonPressedPrevAnim(engine::Ref* sender);
    void onButtonPressedNextMonster(engine::Ref* sender);
    void onButtonPressedPrevMonster(engine::Ref* sender);
    void onButtonPressedMap(engine::Ref* sender);

    // What is shown.
    void setMonster(bool next);
    void playCurrentAnimation(bool reset);
    Spine_Animation* getCurrentSkeleton() const { return _currentSkeleton; }
    int getKindIndex() const { return _kindIndex; }
    int getAnimationIndex() const { return _animationIndex; }
    engine::Label* getMonsterLabel() const { return _monsterLabel; }
    engine::Label* getAnimationLabel() const { return _animationLabel; }
    engine::Label* getSoundLabel() const { return _soundLabel; }

    // Touches: the screen takes every one and does nothing with it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

protected:
    void initGUI() override;

private:
    void addButtons();
    void addLabels();
    void stackLabels();
    void showNoAnimation();
    void addFootMark();
    int animationCount() const;

    engine::RefPtr<engine::NodeGrid> _grid;
    engine::RefPtr<UB_Circle> _mapButton;
    engine::RefPtr<Spine_Animation> _currentSkeleton;
    int _kindIndex = -1;
    int _animationIndex = -1;
    engine::RefPtr<engine::Label> _monsterLabel;
    engine::RefPtr<engine::Label> _animationLabel;
    engine::RefPtr<engine::Label> _soundLabel;
};

} // namespace game
