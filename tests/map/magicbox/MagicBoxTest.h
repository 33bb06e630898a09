#pragma once

#include "core/text/GameText.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateJewel.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "engine/nodes/MenuItem.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/widgets/DisabledGUIIndicator.h"
#include "map/MapTest.h"
#include "map/magicbox/Scene_MagicBox.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"
#include "support/Dialogs.h"

#include <algorithm>
#include <vector>

namespace support {

/// The game on the magic-box screen, reached from the main map's button with a profile that has passed enough levels
/// for the jackpot and owns a given number of tokens.
class MagicBoxTest : public MapTest {
public:
    /// Past the level from which the jackpot can be drawn.
    static constexpr int kPlayedLevels = 25;
    /// Long enough for the token's flight, the clockwork and the reward screen's slide.
    static constexpr float kOpeningSeconds = 10.0f;
    static constexpr float kDialogSeconds = 3.0f;
    static constexpr float kTapSeconds = 0.1f;

    /// What the player owns of everything that the box gives.
    struct Wallet {
        int gold = 0;
        int diamonds = 0;
        int tokens = 0;
        int lives = 0;
        int hammers = 0;
        int powerTiles = 0;
        int jewelParts = 0;

        static Wallet now()
        {
            game::Data_UserStateData& owned = data();
            Wallet wallet{owned.getSoftCurrency(),
                          owned.getHardCurrency(),
                          owned.getRareCurrency(),
                          owned.getLives(),
                          owned.getBonus(game::E_BONUS_TYPE::eHammer),
                          owned.getBonus(game::E_BONUS_TYPE::eSpawnPower)};
            for (const auto& jewel : owned.jewels)
                wallet.jewelParts += jewel->getJewelCollectedStuff();
            return wallet;
        }

        /// After paying that many tokens for the rewards; lives stop at their maximum.
        Wallet after(const std::vector<game::S_MAGIC_BOX_REWARD>& rewards, int paid) const
        {
            using enum game::E_MAGIC_BOX_REWARD;
            Wallet wallet = *this;
            wallet.tokens -= paid;
            for (const game::S_MAGIC_BOX_REWARD& reward : rewards) {
                switch (reward.type) {
                case eJewel: wallet.jewelParts += reward.amount; break;
                case eLives: wallet.lives += reward.amount; break;
                case eGold: wallet.gold += reward.amount; break;
                case eDiamonds: wallet.diamonds += reward.amount; break;
                case eTokens: wallet.tokens += reward.amount; break;
                case eHammer: wallet.hammers += reward.amount; break;
                case eSpawnPower: wallet.powerTiles += reward.amount; break;
                default: break;
                }
            }
            const int most = game::Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().LivesMax;
            wallet.lives = std::min(wallet.lives, std::max(most, lives));
            return wallet;
        }

        bool operator==(const Wallet&) const = default;

        friend std::ostream& operator<<(std::ostream& out, const Wallet& w)
        {
            return out << "gold " << w.gold << ", diamonds " << w.diamonds << ", tokens " << w.tokens << ", lives "
                       << w.lives << ", hammers " << w.hammers << ", power tiles " << w.powerTiles << ", jewel parts "
                       << w.jewelParts;
        }
    };

    /// Starts the game on the main map, or goes back to it when the game runs already, with the profile and the
    /// tokens, and taps the map's magic-box button. Null when the screen did not come.
    game::Scene_MagicBox* openBox(int tokens,
                                  game::E_TUTORIAL_MAGICBOX_STATE tutorial = game::E_TUTORIAL_MAGICBOX_STATE::eDone)
    {
        const MapProfile profile{.passed = {{World::eMap, kPlayedLevels}}, .magicBox = tutorial};
        if (!screen()) {
            startOnMap(profile);
        } else {
            applyProfile(profile);
            enterMap(World::eMap);
        }
        setTokens(tokens);
        // The map's button would move a tutorial on.
        if (tutorial != game::E_TUTORIAL_MAGICBOX_STATE::eDone)
            return enterBox();
        game::Scene_Map* shown = map();
        if (!shown || !shown->getButtonMagicBox())
            return nullptr;
        tap(shown->getButtonMagicBox());
        return waitForBox();
    }

    /// Switches from the screen on stage to the box, as a scene change from anywhere does.
    static game::Scene_MagicBox* enterBox()
    {
        if (!screen())
            return nullptr;
        screen()->showScene(game::E_GAME_SCENE::eMagicBox, /*fast=*/true);
        return waitForBox();
    }

    /// The map points at its magic-box button and lets nothing else be pressed; the tap opens the box. Null when the
    /// box did not come.
    static game::Scene_MagicBox* followTheMapsHand(game::Scene_Map* shown)
    {
        EXPECT_EQ(tutorials().MagicBox_getTutorialState(), game::E_TUTORIAL_MAGICBOX_STATE::eMap);
        engine::MenuItem* button = shown->getButtonMagicBox();
        if (!button) {
            ADD_FAILURE() << "no magic-box button";
            return nullptr;
        }
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(shown->getButtonSettings()->isEnabled());
        if (engine::MenuItem* worlds = shown->getButtonWorlds()) {
            EXPECT_FALSE(worlds->isEnabled());
        }
        tap(button);
        return waitForBox();
    }

    static game::Scene_MagicBox* waitForBox()
    {
        if (!advanceUntil([] { return box() != nullptr; }, kSwitchSeconds))
            return nullptr;
        advance(kEntrySeconds);
        return box();
    }

    /// Back to the map with the box's map button; null when the map did not come.
    static game::Scene_Map* leaveForTheMap(game::Scene_MagicBox* shown)
    {
        tap(shown->getButtonMap());
        if (!advanceUntil([] { return map() != nullptr; }, kSwitchSeconds))
            return nullptr;
        advance(kEntrySeconds);
        return map();
    }

    /// Taps the reward screen through to its end, and closes any other dialog with the back key. False when dialogs
    /// stay.
    static bool closeRewardScreen()
    {
        constexpr int kMostTaps = 30;
        constexpr float kBetweenTaps = 1.5f;
        for (int i = 0; i < kMostTaps && topDialog(); ++i) {
            if (dynamic_cast<game::Dialog_RewardScreen*>(topDialog()))
                tap(winSize().center());
            else
                pressBack();
            advance(kBetweenTaps);
        }
        return topDialog() == nullptr;
    }

    static void setTokens(int tokens)
    {
        data().drainRareCurrency(data().getRareCurrency());
        data().addRareCurrency(tokens);
    }

    /// The buttons of the box's own menu.
    static std::vector<engine::MenuItem*> buttonsOf(const game::Scene_MagicBox* shown)
    {
        std::vector<engine::MenuItem*> buttons{shown->getButtonSpinn(), shown->getButtonSpinn3(),
                                               shown->getButtonMap()};
        if (shown->getButtonVideo())
            buttons.push_back(shown->getButtonVideo());
        return buttons;
    }

    static const game::DisabledGUIIndicator* overlayOf(const engine::Node* button)
    {
        for (const engine::Node* child : button->getChildren()) {
            if (const auto* overlay = dynamic_cast<const game::DisabledGUIIndicator*>(child))
                return overlay;
        }
        return nullptr;
    }

    static game::Scene_MagicBox* box() { return dynamic_cast<game::Scene_MagicBox*>(screen()); }
    static game::Data_UserStateData& data() { return *game::Data_UserState::getInstance()->getUserData(); }
    static game::Logic_Tutorials& tutorials() { return *game::LogicManager::getInstance()->tutorials; }
};

} // namespace support
