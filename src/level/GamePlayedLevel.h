#pragma once

#include "rules/PlayedLevel.h"

namespace game {

/// The rules' view of the level that `CMain`'s level manager plays.
class GamePlayedLevel final : public IPlayedLevel {
public:
    const Data_Level* getCurrentLevel() const override;
    const Data_LevelDetail* getCurrentLevelDetail() const override;
    std::optional<E_QUEST_STATE> getGoalsState() const override;
};

} // namespace game
