/*
 * Fixture for tests of level goals: it turns a picture and a function that sets the goals into a
 * running level whose goal display sits on a probe screen. play does this in the order the code
 * needs, goals before board and board before display. The static helpers then reach the quest
 * manager, its goals and their indicators through the main object.
 */
#pragma once

#include "core/constants/ZOrders.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_QuestTile.h"
#include "engine/nodes/Label.h"
#include "gui/ScreenTest.h"
#include "level/hud/GameProgressIndicator.h"
#include "level/hud/QuestIndicator.h"
#include "level/quest/Manager_Quest.h"
#include "level/quest/Quest.h"
#include "support/BoardTest.h"

#include <functional>
#include <string>
#include <vector>

namespace support {

/// A board from a picture, with the level's goals shown on a probe screen.
class GoalsTest : public BoardTest {
protected:
    using Goals = std::function<void(game::Data_Quest&, game::Data_LevelDetail&)>;

    // The screen must exist before play, which attaches the goal display to it.
    void SetUp() override
    {
        BoardTest::SetUp();
        probe = engine::makeAutoreleased<ProbeScreen>();
        probe->init();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(probe);
        runScene(scene);
    }

    /// Builds the board, then the display, as the level screen does.
    void play(const Picture& picture, const Goals& goals)
    {
        // The goals are written into the level data before build, because the quest manager
        // already holds its goals once the board is built.
        game::Data_LevelDetail& detail = define(picture);
        goals(*detail.getQuest(), detail);
        build();
        quests().initUI(probe, game::C_GAME_ZORDER_QUEST);
    }

    static game::Manager_Quest& quests() { return *cmain().managerLevel->managerQuest; }
    static game::Quest& goal(std::size_t index) { return *quests().getQuests().at(index); }
    // Valid only after initUI has created the indicators; the pointer is dereferenced unchecked.
    static game::QuestIndicator& indicator(std::size_t index) { return *quests().getQuestIndicator(&goal(index)); }
    static const game::S_CFG_SCORE& scores() { return game::Data_GameConfig::getInstance()->getCFGScore(); }
    // Scores are configured as int but counted as unsigned; converting here keeps comparisons free
    // of mixed signs.
    static unsigned points(int configured) { return static_cast<unsigned>(configured); }

    static void addTileGoal(game::Data_Quest& quest, game::E_GAME_TILE tile, int amount)
    {
        // The amount is narrowed to 16 bits, so it must not exceed 32767.
        quest.tileGoals.emplace_back(game::Data_QuestTile::createWithValues(tile, static_cast<std::int16_t>(amount)));
    }

    /// The texts of the floating numbers on the probe screen.
    std::vector<std::string> popups() const
    {
        // The numbers lie one layer above the goal display, which tells them from its own labels.
        // They come in child order.
        std::vector<std::string> texts;
        for (engine::Node* child : probe->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child);
                label && child->getLocalZOrder() == game::C_GAME_ZORDER_QUEST + 1)
                texts.push_back(label->getString());
        }
        return texts;
    }

    engine::RefPtr<ProbeScreen> probe;
};

} // namespace support
