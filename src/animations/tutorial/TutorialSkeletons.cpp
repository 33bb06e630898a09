/*
 * Gives the demonstration skeletons their names and their one-row animation tables. A constructor
 * hands both to Demonstration, which passes them on to SkeletonClass through its inherited
 * constructor; getTutorialAnimation() later finds the row by eDemonstration. The tables are
 * constants of the whole program's lifetime, so a skeleton can refer to them for as long as it
 * lives.
 */
#include "animations/tutorial/TutorialSkeletons.h"

namespace game {

namespace {

constexpr AnimationRow kBlackTile[] = {{E_SPINE_ANIM_TUTORIAL_BLACKTILE::eDemonstration, "tutorial_black_tile"}};
constexpr AnimationRow kCollectTile[] = {{E_SPINE_ANIM_TUTORIAL_COLLECT_TILE::eDemonstration, "tutorial_collect_tile"}};
constexpr AnimationRow kGoo[] = {{E_SPINE_ANIM_TUTORIAL_GOO::eDemonstration, "tutorial_goo"}};
constexpr AnimationRow kIce[] = {{E_SPINE_ANIM_TUTORIAL_ICE::eDemonstration, "tutorial_ice"}};
constexpr AnimationRow kPowerTile[] = {{E_SPINE_ANIM_TUTORIAL_POWER_TILE::eDemonstration, "tutorial_power_tile"}};
constexpr AnimationRow kRepealMonster[] = {
    {E_SPINE_ANIM_TUTORIAL_REPEAL_MONSTER::eDemonstration, "tutorial_repel_monster"}};
constexpr AnimationRow kTeleport[] = {{E_SPINE_ANIM_TUTORIAL_TELEPORT::eDemonstration, "tutorial_teleport"}};
constexpr AnimationRow kPassiveJewel[] = {
    {E_SPINE_ANIM_TUTORIAL_PASSIVE_JEWEL::eDemonstration, "tutorial_repel_monster"}};
// The string in the row names the animation, not the skeleton, and the two can differ: the
// skeleton "tutorial_clock" plays "clock ringing".
constexpr AnimationRow kClock[] = {{E_SPINE_ANIM_CLOCK::eDemonstration, "clock ringing"}};

} // namespace

// The constructors stand here and not in the header because the tables they pass are visible in
// this file alone.
Spine_Tutorial_BlackTile::Spine_Tutorial_BlackTile() : Demonstration({"tutorial_black_tile", kBlackTile}) {}

Spine_Tutorial_CollectTile::Spine_Tutorial_CollectTile() : Demonstration({"tutorial_collect_tile", kCollectTile}) {}

Spine_Tutorial_Goo::Spine_Tutorial_Goo() : Demonstration({"tutorial_goo", kGoo}) {}

Spine_Tutorial_Ice::Spine_Tutorial_Ice() : Demonstration({"tutorial_ice", kIce}) {}

Spine_Tutorial_PowerTile::Spine_Tutorial_PowerTile() : Demonstration({"tutorial_power_tile", kPowerTile}) {}

Spine_Tutorial_RepealMonster::Spine_Tutorial_RepealMonster() : Demonstration({"tutorial_repel_monster", kRepealMonster})
{
}

Spine_Tutorial_Teleport::Spine_Tutorial_Teleport() : Demonstration({"tutorial_teleport", kTeleport}) {}

Spine_Tutorial_Passive_Jewel::Spine_Tutorial_Passive_Jewel() : Demonstration({"tutorial_passive_jewel", kPassiveJewel})
{
}

Spine_Tutorial_Clock::Spine_Tutorial_Clock() : Demonstration({"tutorial_clock", kClock}) {}

} // namespace game
