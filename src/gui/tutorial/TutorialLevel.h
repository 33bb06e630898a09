#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/LevelEnums.h"
#include "engine/base/Geometry.h"

#include <memory>
#include <optional>

namespace game {

/// What the tutorials' texts and demonstrations ask of the level in play: where the heroine stands, and the goals
/// into which a demonstration's collected pictures fly. The level's floor implements it and the start-up installs it;
/// until then, as outside a level, there is neither.
class ITutorialLevel {
public:
    virtual ~ITutorialLevel() = default;

    /// In world space; empty outside a battle.
    virtual std::optional<engine::Vec2> getHeroinePosition() const = 0;
    /// Lets a picture of the goal fly from `position`, in world space, to its indicator. Does nothing outside a level.
    virtual void questSimulateCollecting(engine::Vec2 position, E_QUEST_TYPE type, E_GAME_OBJECT_TYPE object,
                                         float scale) = 0;
};

/// Replaces the installed level; null removes it.
void setTutorialLevel(std::unique_ptr<ITutorialLevel> level);
ITutorialLevel& tutorialLevel();

} // namespace game
