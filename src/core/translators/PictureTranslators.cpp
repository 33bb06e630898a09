// The pictures of goals and rewards, which read what the floors above know through the installed readers.

#include "core/translators/EnumTranslators.h"
#include "core/utils/Lookup.h"
#include "engine/base/Assert.h"

namespace game {
namespace {

// The one set of readers that both picture methods use. Being a local static, it is built empty on
// first use, whatever the order in which other statics start.
EnumTranslators::Readers& installedReaders()
{
    static EnumTranslators::Readers readers;
    return readers;
}

} // namespace

// Replaces both readers together: a set with one left empty clears that one.
void EnumTranslators::setReaders(Readers readers)
{
    installedReaders() = std::move(readers);
}

std::string EnumTranslators::Quest_QuestSprite(Quest* quest)
{
    // No goal gives no picture, even before the readers are installed.
    if (!quest)
        return {};
    WREN_ASSERT(installedReaders().goalKind);
    const auto [type, tile] = installedReaders().goalKind(*quest);
    return QuestType_QuestSprite(type, tile);
}

std::string EnumTranslators::E_MAGIC_BOX_REWARD_Sprite(E_MAGIC_BOX_REWARD reward, int jewelId)
{
    using enum E_MAGIC_BOX_REWARD;
    static constexpr LookupRow<E_MAGIC_BOX_REWARD> kTable[] = {
        {eLives, "energy_currency.png"}, {eGold, "gold_currency.png"},    {eDiamonds, "diamod.png"},
        {eTokens, "token_currency.png"}, {eHammer, "hammer_glowing.png"}, {eSpawnPower, "power_tile_glowing.png"},
    };
    // Only a jewel needs jewelId and an installed reader; other rewards have fixed pictures.
    if (reward != eJewel)
        return std::string(lookUp(kTable, reward));
    WREN_ASSERT(installedReaders().jewelRewardIcon);
    return installedReaders().jewelRewardIcon(jewelId);
}

} // namespace game
