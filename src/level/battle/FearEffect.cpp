/*
 * Fits one picture over the whole window and animates it when a monster attacks. initOverlay()
 * does the stretching once; showFear() may then be called again and again, each call replacing
 * whatever the last one left running and ending with the overlay hidden.
 */
#include "level/battle/FearEffect.h"

#include "core/constants/GuiConstants.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/scene/Director.h"
#include "gui/ActionShake.h"

#include <vector>

namespace game {

using namespace engine;

namespace {

constexpr const char* kPicture = "fear_mask.png";
/// Beyond the window on every side, so that a shaken screen shows no edge.
constexpr Size kMargin{2, 2};

// A strong attack: the overlay comes, flickers and goes while the screen shakes.
constexpr float kStrongInSeconds = 0.5f;
constexpr float kFlickerSeconds = 0.2f;
constexpr std::uint8_t kFlicker[] = {200, 255, 230, 255};
constexpr float kOutSeconds = 1.0f;
// The strong fades last 0.5 + 4 * 0.2 + 1.0 = 2.3 seconds, so the shake is over 0.8 seconds before
// the overlay has gone.
constexpr float kShakeSeconds = 1.5f;
constexpr Vec2 kShakeStrength{1, 1};

// A weak one only darkens a little.
constexpr float kWeakInSeconds = 1.0f;
constexpr std::uint8_t kWeakOpacity = 155;

} // namespace

FearEffect* FearEffect::create()
{
    return makeWith<FearEffect>(&FearEffect::initOverlay);
}

bool FearEffect::initOverlay()
{
    if (!initWithFile(kPicture))
        return false;
    const Size covered = Director::getInstance()->getWinSize() + kMargin;
    // Both sides are divisors below, so a picture without extent is refused.
    const Size picture = getContentSize();
    if (picture.width <= 0 || picture.height <= 0)
        return false;
    setAnchorPoint(kAnchorCenter);
    setPosition(covered.width / 2, covered.height / 2);
    // Each axis is stretched separately: a window 320 high and a picture 161 high give (320 + 2) /
    // 161 = 2.
    setScale((covered.width + C_GUI_DEFAULT_EDGE_OFFSET) / picture.width, covered.height / picture.height);
    return true;
}

void FearEffect::showFear(bool strong)
{
    // Two sequences would otherwise both drive the opacity when attacks follow closely.
    stopAllActions();
    setVisible(true);
    if (!strong) {
        runAction(Sequence::create(FadeTo::create(kWeakInSeconds, kWeakOpacity), FadeOut::create(kOutSeconds),
                                   Hide::create()));
        return;
    }
    std::vector<Action*> steps{FadeIn::create(kStrongInSeconds)};
    for (std::uint8_t opacity : kFlicker)
        steps.push_back(FadeTo::create(kFlickerSeconds, opacity));
    steps.push_back(FadeOut::create(kOutSeconds));
    steps.push_back(Hide::create());
    runAction(Sequence::create(steps));
    // The action runs on the overlay but is handed the parent as the node to shake.
    if (Node* screen = getParent())
        runAction(ActionShake::create(kShakeSeconds, kShakeStrength, {screen}));
}

} // namespace game
