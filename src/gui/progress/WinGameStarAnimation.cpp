/*
 * Runs one star through a chain of skeleton animations: it flies in, makes a token if asked to,
 * and then idles in a loop. Each playAnimation call carries a tag, and the completion listener
 * reads that tag to choose the next step. Once the token animation ends, the delegate is told
 * through claimToken.
 */
#include "gui/progress/WinGameStarAnimation.h"

#include "core/sound/Manager_Sound.h"
#include "engine/actions/CompositeActions.h"

namespace game {

using namespace engine;

namespace {

using Kind = E_SPINE_ANIM_STAR_EFFECTS;

constexpr int kFlyingInTag = 100;
constexpr int kMakingTokenTag = 101;
constexpr int kIdleTag = 102;

constexpr E_SOUND_TYPE kTokenSounds[] = {E_SOUND_TYPE::eStarTokenGainA, E_SOUND_TYPE::eStarTokenGainB,
                                         E_SOUND_TYPE::eStarTokenGainC};

} // namespace

WinGameStarAnimation* WinGameStarAnimation::create(IWinGameStarAnimationDelegate* delegate)
{
    return make<WinGameStarAnimation>(delegate);
}

bool WinGameStarAnimation::init(IWinGameStarAnimationDelegate* delegate)
{
    _delegate = delegate;
    setCompleteListener([this](const skeleton::TrackEntry&) { onAnimationCompleted(); });
    return initWithWithType(kType, E_MONSTER_SIZE::eMonsterSizeNormal);
}

void WinGameStarAnimation::playAnimationForStars(bool withToken, int starIndex)
{
    _withToken = withToken;
    _starIndex = starIndex;
    playAnimation(kFlyingInTag, getAnimByType(Kind::eStarComing, starIndex), /*loop=*/false,
                  E_SPINE_CLEANUP::eSpineCleanupAll);
}

void WinGameStarAnimation::onAnimationCompleted()
{
    if (_withToken && getAnimationTag() == kFlyingInTag) {
        playAnimation(kMakingTokenTag, getAnimByType(Kind::eTokenCreation, _starIndex), /*loop=*/false,
                      E_SPINE_CLEANUP::eSpineCleanupNone);
        return;
    }
    // With a token, completions of the idle loop arrive here too; without this return each of them
    // would claim the token again.
    if (_withToken && getAnimationTag() != kMakingTokenTag)
        return;

    playAnimation(kIdleTag, getAnimByType(Kind::eStarIdle, _starIndex), /*loop=*/true,
                  E_SPINE_CLEANUP::eSpineCleanupNone);
    // Handed over as an action, so the delegate is not called from inside the completion listener.
    if (_withToken)
        runAction(callAfter(0.0f, [this] { claimToken(); }));
}

void WinGameStarAnimation::claimToken()
{
    // An index outside 0 to 2 plays no sound, yet the delegate is still told.
    if (_starIndex >= 0 && _starIndex < std::ssize(kTokenSounds))
        Manager_Sound::getInstance()->soundPlay(kTokenSounds[_starIndex]);
    if (_delegate)
        _delegate->onTokenClaimed(this);
}

} // namespace game
