/*
 * Keeps the one installed level and answers with an inert one while there is none, so callers need
 * no null check.
 */
#include "gui/tutorial/TutorialLevel.h"

namespace game {
namespace {

class NoTutorialLevel final : public ITutorialLevel {
public:
    std::optional<engine::Vec2> getHeroinePosition() const override { return std::nullopt; }
    void questSimulateCollecting(engine::Vec2, E_QUEST_TYPE, E_GAME_OBJECT_TYPE, float) override {}
};

std::unique_ptr<ITutorialLevel>& installedLevel()
{
    static std::unique_ptr<ITutorialLevel> level;
    return level;
}

} // namespace

// Destroys the previous level, so a reference from tutorialLevel() must not be kept across this
// call.
void setTutorialLevel(std::unique_ptr<ITutorialLevel> level)
{
    installedLevel() = std::move(level);
}

ITutorialLevel& tutorialLevel()
{
    static NoTutorialLevel none;
    ITutorialLevel* installed = installedLevel().get();
    return installed ? *installed : none;
}

} // namespace game
