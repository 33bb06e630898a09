#pragma once

#include "data/config/Data_GameConfig.h"
#include "gui/tutorial/S_TUTORIAL_MESSAGE.h"
#include "gui/tutorial/TutorialNode.h"
#include "level/turn/TurnTest.h"
#include "level/tutorials/Manager_MiniTutorials.h"

#include <string>
#include <vector>

namespace support {

/// The turn states' level screen of TurnDriver, which also notes what the tutorials show and hide.
class TutorialDriver : public TurnDriver {
public:
    struct Message {
        std::string text;
        game::E_SPINE_ANIMATION demonstration = game::E_SPINE_ANIMATION::eNil;
    };

    void onTutorialShowMessage(const game::S_TUTORIAL_MESSAGE& message) override
    {
        messages.push_back({message.text, message.node ? message.node->getKind() : game::E_SPINE_ANIMATION::eNil});
        messageShown = true;
    }
    bool onTutorialHideMessage() override
    {
        ++messagesHidden;
        return std::exchange(messageShown, false);
    }
    void onTutorialShowHint(const game::S_TUTORIAL_GRIDBOX&) override { ++hintsShown; }
    void onTutorialHideHint() override { ++hintsHidden; }
    void onTutorialJewelActiveShowPower(game::E_BONUS_TYPE bonus) override { powersShown.push_back(bonus); }
    void onTutorialJewelActiveHighlightTile(game::GameObject_Tile* tile) override { highlighted = tile; }
    void onTutorialJewelActiveHideHand() override { ++handsHidden; }

    std::vector<Message> messages;
    bool messageShown = false;
    int messagesHidden = 0;
    int hintsShown = 0;
    int hintsHidden = 0;
    std::vector<game::E_BONUS_TYPE> powersShown;
    game::GameObject_Tile* highlighted = nullptr;
    int handsHidden = 0;
};

/// A board from a picture, played as a main-map level of the given index, so that the level's tutorial runs on it;
/// the turn states report to a TutorialDriver.
class TutorialTest : public TurnStatesTest<TutorialDriver> {
protected:
    using Step = game::E_MINI_TUTORIAL_TYPE;

    void playLevel(int index, const Picture& picture, game::E_LEVEL_WORLD_TYPE world = game::E_LEVEL_WORLD_TYPE::eMap)
    {
        playOnProbe(picture, [&](game::Data_Quest&, game::Data_LevelDetail& detail) {
            detail.setLevel(index);
            detail.setWorldType(world);
        });
        lessons().setDelegate(&driver);
        driver.build(probe);
    }

    /// A finger that goes down on the cell and up again, as the level screen passes it to the current state.
    void tapCell(int x, int y)
    {
        engine::Touch touch(0, screenPointOf(x, y));
        if (driver.current->onTouchBegan(&touch, nullptr))
            driver.current->onTouchEnded(&touch, nullptr);
    }

    /// No run anywhere, and one slide that makes one: the middle row two cells to the right lines up the third column.
    inline static const Picture kMoveBoard = {"pgbyo", "gybop", "bogpy", "ypogb", "obypg"};

    /// Makes that slide the forced move of the step.
    static void forceTheMoveOfTheBoard(Step step)
    {
        game::S_TUTORIAL_GRIDBOX move;
        move.gridFrom = {3, 5};
        move.gridTo = {3, 3};
        move.gridVertical = true;
        move.handFrom = {1, 3};
        move.handTo = {3, 3};
        move.highlighted = {{1, 3}, {3, 4}, {3, 5}};
        game::Data_GameConfig::getInstance()->forcedTutorialBoxes[step] = move;
    }

    static game::Manager_MiniTutorials& lessons() { return *cmain().managerLevel->managerMiniTutorials; }
    static bool hintIsSet() { return board().getTutorialGridHint().has_value(); }
};

} // namespace support
