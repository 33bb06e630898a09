#pragma once

#include "core/device/GlobalSettings.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "engine/base/Clock.h"
#include "gui/ScreenTest.h"
#include "gui/widgets/RefillLiveButton.h"
#include "support/JavaDevice.h"
#include "support/JavaSandbox.h"

#include <string>
#include <vector>

namespace support {

/// A probe screen that opens the real reward screen, with the lives counter of its top bar in reach, and notes the
/// dialogs that belong to others.
class LivesScreen : public ProbeScreen {
public:
    using Scene_Basic::_livesButton;

    void showRewardScreen(const std::vector<game::S_MAGIC_BOX_REWARD>& list, bool video, bool dream) override
    {
        ProbeScreen::showRewardScreen(list, video, dream);
        Scene_Basic::showRewardScreen(list, video, dream);
    }
    void showEnableAds() override { notes.emplace_back("enable ads"); }
    void showSocialAskForLife() override { notes.emplace_back("ask friends"); }
    void onAdsFailure(bool secondWording) override
    {
        notes.emplace_back("ad failed");
        Scene_Basic::onAdsFailure(secondWording);
    }
    void onRewardScreenClosed() override { notes.emplace_back("rewards closed"); }
};

/// The started game on a LivesScreen, with videos that end at once.
class LivesTest : public ScreenTest {
protected:
    void startOnLivesScreen()
    {
        startGame();
        setJavaProperty("wren.sandbox.videoMilliseconds", "0");
        screen = engine::makeAutoreleased<LivesScreen>();
        probe = screen;
        screen->init();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(screen);
        runScene(scene);
        settle();
        screen->notes.clear();
    }

    static game::Data_UserStateData& data() { return *game::Data_UserState::getInstance()->getUserData(); }
    static int lives() { return data().getLives(); }
    /// As if they had been spent just now.
    static void setLives(int count)
    {
        data().setTimeLastLife(engine::Clock::now());
        data().drainLives(data().getLives());
        data().addLives(count);
        step(2);
    }
    static void optInToAds(bool optIn) { game::GlobalSettings::getInstance()->adsOptIn = optIn; }

    template <class Dialog>
    Dialog* current() const
    {
        return dynamic_cast<Dialog*>(stack().getCurrentDialog());
    }

    /// Taps until the reward screen has gone, and gives what it showed.
    void tapThroughRewards()
    {
        ASSERT_TRUE(advanceUntil([&] { return current<game::Dialog_RewardScreen>() != nullptr; }, 2));
        ASSERT_TRUE(advanceUntil([&] {
            auto* rewards = current<game::Dialog_RewardScreen>();
            if (rewards && !rewards->isBusy())
                tap(winSize().center());
            return rewards == nullptr;
        }));
        settle();
    }

    LivesScreen* screen = nullptr;
};

} // namespace support
