#pragma once

#include "data/config/Rewards.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class CallFunc;
class Sprite;
} // namespace engine

namespace game {

class IMenuNodeDelegate;
class MagicBoxEffect;
class Spine_Duv_Popup;

/// The full-screen moment on the world map in which the companion hands the player a reward: she plays her giving
/// animation, the reward shows up beside her a little later, and the scene may show a speech bubble over her. Each
/// occasion gets a presentation of its own, which shows once.
class DuvJewelAnimation : public engine::Node {
public:
    /// Null when the node cannot be initialised.
    static DuvJewelAnimation* createWithDelegate(IMenuNodeDelegate* delegate);
    bool initWithDelegate(IMenuNodeDelegate* delegate);

    // Presenting. A presentation that is displayed ignores further calls; an empty text key shows no bubble.
    void showWithJewelID(int jewelId, const std::string& textKey);
    void showWithMagicBoxReward(const S_MAGIC_BOX_REWARD& reward, const std::string& textKey);
    void showRewardUniversal(bool isJewel, const std::string& textKey);
    void showReward(bool isJewel, const std::string& textKey);
    /// Once a visible tutorial hand has faded, starts the fade-out and runs `done` (its target is null) at the same
    /// time. Does nothing, and runs nothing, unless displayed.
    void hide(engine::CallFunc* done);
    void onDuvAnimationFinished();

    // What the map reads: a tap dismisses the presentation only while both flags are set.
    bool isDisplayed() const { return _displayed; }
    bool isRevealed() const { return _revealed; }
    const S_MAGIC_BOX_REWARD& getReward() const { return _reward; }

    // What tests read.
    Spine_Duv_Popup* getCompanion() const { return _companion; }
    MagicBoxEffect* getEffect() const { return _effect; }
    engine::Sprite* getBackground() const { return _background; }
    const engine::Vec2& getMessagePoint() const { return _messagePoint; }

private:
    void initGUI();
    void addCompanion(float unit);
    void addEffect(float unit);
    void addBackground();
    void showMessage(const std::string& textKey);

    IMenuNodeDelegate* _delegate = nullptr;
    engine::RefPtr<Spine_Duv_Popup> _companion;
    engine::RefPtr<MagicBoxEffect> _effect;
    engine::RefPtr<engine::Sprite> _background;
    bool _displayed = false;
    bool _revealed = false;
    int _jewelId = 0;
    S_MAGIC_BOX_REWARD _reward{};
    engine::Vec2 _messagePoint{};
};

} // namespace game
