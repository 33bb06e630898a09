#pragma once

#include "gui/tutorial/TutorialLevel.h"

namespace game {

/// The tutorials' view of the battle and the goals of the level that `CMain`'s level manager plays.
class GameTutorialLevel final : public ITutorialLevel {
public:
    std::optional<engine::Vec2> getHeroinePosition() const override;
    void questSimulateCollecting(engine::Vec2 position, E_QUEST_TYPE type, E_GAME_OBJECT_TYPE object,
                                 float scale) override;
};

} // namespace game
