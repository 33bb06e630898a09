#include "animations/Spine_Animation.h"
#include "animations/monsters/MonsterTables.h"
#include "core/CMain.h"
#include "core/enums/BattleEnums.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "level/Manager_Level.h"
#include "level/battle/EnemyFSM.h"
#include "level/battle/Manager_Encounter.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Track.h"
#include "support/LevelTest.h"
#include "support/LooksTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace engine;
using namespace game;
using namespace support;
using Kind = E_GAME_ENCOUNTER;

constexpr Kind kEveryKind[] = {
    Kind::eBoogieman, Kind::eSpider, Kind::eWolf,         Kind::eWasp,        Kind::eVulture, Kind::eGoatThing,
    Kind::eTroll,     Kind::eSnake,  Kind::eScorpion,     Kind::eMummy,       Kind::eShark,   Kind::eJellyfish,
    Kind::eMerfolk,   Kind::eClown,  Kind::eSirSteamalot, Kind::eDrUberstain, Kind::eMia,
};
/// The kinds whose furthest moments at rest, in a lunge and in a hard hit are photographed as well.
const std::set<Kind> kPhotographed = {Kind::eSpider, Kind::eVulture, Kind::eTroll, Kind::eJellyfish};
constexpr std::string_view kPhotographedMoments[] = {"at rest", "attack v.1", "hard hit"};
/// Animations that carry a monster onto the stage or off it, across the right edge on purpose.
constexpr std::string_view kPassing[] = {"enter", "throw", "escape", "walk"};
/// The waiting animations, as the game names them (the goat-thing's are spelt "idel").
constexpr std::string_view kWaiting[] = {"idle", "idel"};
constexpr float kRestSeconds = 3.0f;
constexpr int kFramesBetweenLooks = 3;
/// Design points of the search for drawn pixels, and what a monster may stand out past the edge by rounding.
constexpr float kLookStep = 0.5f;

/// A level with every kind of monster in turn, each at the normal size (big ones are drawn at it too).
std::string levelWithEveryKind()
{
    std::string monsters;
    for (const Kind kind : kEveryKind) {
        monsters += format(R"(%s{"T":%d,"H":100000,"Z":%d,"W":[],"S":[]})", monsters.empty() ? "" : ",",
                           static_cast<int>(kind), static_cast<int>(E_MONSTER_SIZE::eMonsterSizeNormal));
    }
    std::string rows;
    for (int row = 0; row < 6; ++row)
        rows += std::string(row ? "," : "") + R"([{"T":21},{"T":21},{"T":21},{"T":21},{"T":21},{"T":21}])";
    return format(R"({"L":1,"S1":100,"S2":200,"S3":300,"F":0,"G":{"R":6,"C":6,"T":[%s]},)"
                  R"("Q":{"TU":15,"M":1,"T":[]},)"
                  R"("R":[{"T":1,"P":25.0},{"T":5,"P":25.0},{"T":9,"P":25.0},{"T":13,"P":25.0}],"E":[%s]})",
                  rows.c_str(), monsters.c_str());
}

bool hasAnyOf(std::string_view text, std::span<const std::string_view> words)
{
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != text.npos; });
}

class MonstersOnStageTest : public LooksTest<LevelTest> {
protected:
    static Manager_Encounter& encounter() { return *CMain::getInstance()->managerLevel->managerEncounter; }
    static Spine_Animation& monster() { return *encounter().getEnemySkeleton(); }

    /// How far the monster's drawn pixels reach past the window's right edge (negative while inside). The box of its
    /// pictures answers while it stays inside; past the edge the monster is moved in by as much, drawn alone and
    /// looked at.
    static float beyondTheRightEdge()
    {
        const Rect box = monster().getParent()->getNodeToWorldTransform().apply(monster().getBoundingBox());
        const float width = winSize().width;
        if (box.maxX() <= width)
            return box.maxX() - width;

        const float moveIn = box.maxX() - width + kLookStep;
        const Vec2 place = monster().getPosition();
        monster().setPosition(place - Vec2(moveIn, 0.0f));
        const Image picture = drawnAlone(&monster());
        monster().setPosition(place);
        for (float x = width - kLookStep; x > box.minX() - moveIn; x -= kLookStep) {
            for (float y = std::max(0.0f, box.minY()); y < std::min(winSize().height, box.maxY()); y += kLookStep) {
                if (const Color4B pixel = pixelAt(picture, {x, y}); pixel.r > 0 || pixel.g > 0 || pixel.b > 0)
                    return x + moveIn - width;
            }
        }
        return box.minX() - width;
    }

    /// The level screen drawn with nothing but that child of it, on black.
    static Image drawnAlone(Node* shown)
    {
        std::vector<std::pair<Node*, bool>> hidden;
        for (Node* child : levelScreen()->getChildren()) {
            hidden.emplace_back(child, child->isVisible());
            child->setVisible(child == shown);
        }
        Image picture = screenshot();
        for (const auto& [child, visible] : hidden)
            child->setVisible(visible);
        return picture;
    }

    /// The furthest the monster reaches while `going` holds; its furthest moment is photographed when a name is given.
    static float furthestWhile(const std::function<bool()>& going, const std::string& photograph)
    {
        float furthest = beyondTheRightEdge();
        if (!photograph.empty())
            saveScreenshot(photograph);
        while (going()) {
            step(kFramesBetweenLooks);
            if (const float beyond = beyondTheRightEdge(); beyond > furthest) {
                furthest = beyond;
                if (!photograph.empty())
                    saveScreenshot(photograph);
            }
        }
        return furthest;
    }

    /// Plays the animation once, as its state would, and gives the furthest reach while it plays.
    static float furthestIn(std::string_view animation, const std::string& photograph)
    {
        S_SPINE_ANIM played;
        played.animationName = animation;
        monster().playAnimation(0, played, /*loop=*/false, E_SPINE_CLEANUP::eSpineCleanupNone);
        const skeleton::TrackEntry* entry = monster().getCurrent();
        if (!entry || !entry->animation || entry->animation->name != animation) {
            ADD_FAILURE() << "no animation " << animation;
            return 0.0f;
        }
        const skeleton::Animation* playing = entry->animation;
        return furthestWhile(
            [&] {
                const skeleton::TrackEntry* now = monster().getCurrent();
                return now && now->animation == playing && !now->finished && now->time < playing->duration;
            },
            photograph);
    }

    /// Empty for a moment that is not photographed.
    std::string photographOf(Kind kind, std::string_view moment) const
    {
        if (!kPhotographed.contains(kind) || !hasAnyOf(moment, kPhotographedMoments))
            return "";
        const std::string_view figure = getMonsterDefinition(monster().getSpineType()).skeleton.name;
        std::string name =
            format("monster_%s_%s-%d", std::string(figure).c_str(), std::string(moment).c_str(), GetParam());
        std::ranges::replace(name, ' ', '_');
        return name;
    }
};

// Whatever a monster does at its place (waiting, attacking, being hit, cheering), it stays inside the window; only
// its walks on and off the stage cross the right edge.
TEST_P(MonstersOnStageTest, EveryKindStaysInsideTheWindowAtItsPlace)
{
    startWithLevelFile(writeScratchFile("level1.txt", levelWithEveryKind()));
    ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));

    for (const Kind kind : kEveryKind) {
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_TRUE(advanceUntil([] { return encounter().isEnemyPrepared(); }));
        ASSERT_EQ(encounter().getCurrentEncounterType(), static_cast<int>(kind));
        ASSERT_TRUE(advanceUntil([] { return encounter().getEnemyMachine()->isInState(EnemyStateID::eIdle); }));

        float rested = 0.0f;
        EXPECT_LE(furthestWhile([&] { return (rested += kFramesBetweenLooks * kFrameSeconds) < kRestSeconds; },
                                photographOf(kind, "at rest")),
                  kLookStep);
        int fights = 0;
        for (const AnimationRow& row : getMonsterDefinition(monster().getSpineType()).skeleton.animations) {
            if (hasAnyOf(row.animation, kPassing) || hasAnyOf(row.animation, kWaiting))
                continue;
            SCOPED_TRACE(std::string(row.animation));
            EXPECT_LE(furthestIn(row.animation, photographOf(kind, row.animation)), kLookStep);
            ++fights;
        }
        EXPECT_GE(fights, 4);
        if (kind != kEveryKind[std::size(kEveryKind) - 1])
            encounter().spawnNextEnemy(/*withThrow=*/false);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MonstersOnStageTest, everyWindowHeight());

} // namespace
