// A goal's picture is defined beside the goal, which it reads.

#include "core/translators/EnumTranslators.h"
#include "level/quest/Quest.h"

namespace game {

std::string EnumTranslators::Quest_QuestSprite(Quest* quest)
{
    return quest ? QuestType_QuestSprite(quest->getQuestType(), quest->getQuestTile()) : std::string();
}

} // namespace game
