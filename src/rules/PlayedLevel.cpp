#include "rules/PlayedLevel.h"

namespace game {
namespace {

class NoPlayedLevel final : public IPlayedLevel {
public:
    const Data_Level* getCurrentLevel() const override { return nullptr; }
    const Data_LevelDetail* getCurrentLevelDetail() const override { return nullptr; }
    std::optional<E_QUEST_STATE> getGoalsState() const override { return std::nullopt; }
};

std::unique_ptr<IPlayedLevel>& installedLevel()
{
    static std::unique_ptr<IPlayedLevel> level;
    return level;
}

} // namespace

void setPlayedLevel(std::unique_ptr<IPlayedLevel> level)
{
    // Destroys the previous reader, so a reference from playedLevel() must not be kept across this
    // call.
    installedLevel() = std::move(level);
}

const IPlayedLevel& playedLevel()
{
    static const NoPlayedLevel none;
    const IPlayedLevel* installed = installedLevel().get();
    return installed ? *installed : none;
}

} // namespace game
