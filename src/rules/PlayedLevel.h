#pragma once

#include "core/enums/LevelEnums.h"

#include <memory>
#include <optional>

namespace game {

class Data_Level;
class Data_LevelDetail;

/// What the rules read of the level in play. The level's floor implements it and the start-up installs it; until
/// then, as outside a level, there is no level in play.
class IPlayedLevel {
public:
    virtual ~IPlayedLevel() = default;

    /// Null outside a level.
    virtual const Data_Level* getCurrentLevel() const = 0;
    /// Null outside a level.
    virtual const Data_LevelDetail* getCurrentLevelDetail() const = 0;
    /// Empty while the level has no goals. Asking may record their completion, as the level's own asking does.
    virtual std::optional<E_QUEST_STATE> getGoalsState() const = 0;
};

/// Replaces the installed reader; null removes it.
void setPlayedLevel(std::unique_ptr<IPlayedLevel> level);
const IPlayedLevel& playedLevel();

} // namespace game
