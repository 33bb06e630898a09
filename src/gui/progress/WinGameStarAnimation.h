#pragma once

#include "animations/effects/Spine_Star_Effects.h"

namespace game {

class WinGameStarAnimation;

/// The won screen, as its stars see it.
class IWinGameStarAnimationDelegate {
public:
    virtual ~IWinGameStarAnimationDelegate() = default;

    /// The star has made its token, which the screen may now fly to the counter.
    virtual void onTokenClaimed(WinGameStarAnimation* star) = 0;
};

/// One star of the won screen: it flies in, may make a token, and then idles.
class WinGameStarAnimation : public Spine_Star_Effects {
public:
    /// The delegate may be null.
    static WinGameStarAnimation* create(IWinGameStarAnimationDelegate* delegate);
    bool init(IWinGameStarAnimationDelegate* delegate);

    /// The index, from 0, chooses the sounds.
    void playAnimationForStars(bool withToken, int starIndex);
    void claimToken();

private:
    void onAnimationCompleted();

    bool _withToken = false;
    IWinGameStarAnimationDelegate* _delegate = nullptr;
    int _starIndex = 0;
};

} // namespace game
