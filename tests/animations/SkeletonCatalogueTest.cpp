/*
 * Walks through the skeleton classes and checks that the sample content has the animations,
 * events, bones and sounds that they name. createAllSkeletons() and createMonster() make the
 * nodes, and drawnNames() turns a random getter into the set of names it gives, which the tests
 * compare with what fits the situation, size or world. Missing files are not checked one by one
 * but asked for once, at the end of the first test.
 */
#include "animations/AnimationTest.h"
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "animations/map/Spine_AnimationCulled.h"
#include "engine/audio/AudioEngine.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using namespace engine;
using namespace testing;
using enum E_MONSTER_SIZE;
using Names = std::set<std::string>;
using SkeletonCatalogueTest = support::AnimationTest;

// Counts on eMia being the last monster; one added after it would be left out of the loops.
constexpr int kMonsterCount = toInt(E_GAME_ENCOUNTER::eMia) + 1;
constexpr int kForestWorld = 0;
constexpr int kDesertWorld = 2;
/// Above the highest animation kind of any class.
constexpr unsigned kKindLimit = 200;

std::vector<RefPtr<Spine_Animation>> createAllSkeletons()
{
    // RefPtr keeps the nodes alive while the caller works through them.
    std::vector<RefPtr<Spine_Animation>> skeletons;
    // Starts at -1 and ends one past eMia, so that numbers at the edges are tried too; a type that
    // gives null is skipped.
    for (int type = -1; type <= toInt(E_SPINE_ANIMATION::eMia) + 1; ++type) {
        if (auto* node = Spine_Animation::createAnimationWithType(static_cast<E_SPINE_ANIMATION>(type))) {
            EXPECT_EQ(toInt(node->getSpineType()), type);
            skeletons.push_back(node);
        }
    }
    return skeletons;
}

Spine_Animation* createMonster(E_GAME_ENCOUNTER encounter, E_MONSTER_SIZE size = eMonsterSizeNormal)
{
    return Spine_Animation::createAnimationWithEncounter(encounter, size);
}

/// Every name that a random getter comes up with.
Names drawnNames(const std::function<S_SPINE_ANIM()>& draw)
{
    Names names;
    // Enough rounds to meet each name: of three equally likely ones, a given one is missed with a
    // chance of (2/3)^60, about 3 in 100 billion.
    for (int round = 0; round < 60; ++round)
        names.insert(draw().animationName);
    return names;
}

const skeleton::Animation& animationOf(const Spine_Animation& node, const std::string& name)
{
    const skeleton::SkeletonData& data = node.getSkeletonData();
    // at() throws for an index outside the list, so a name that is not found ends the test instead
    // of reading past it.
    return data.animations.at(data.findAnimation(name));
}

// Keeps the stored order of the events, since the tests check that as well.
std::vector<std::string> eventsOf(const Spine_Animation& node, const std::string& animation)
{
    std::vector<std::string> names;
    for (const skeleton::Event& event : animationOf(node, animation).events)
        names.push_back(event.name);
    return names;
}

TEST_F(SkeletonCatalogueTest, TheSampleContentHasAllThatTheClassesName)
{
    const auto skeletons = createAllSkeletons();
    // A different count shows that a type has lost or gained its class.
    EXPECT_EQ(skeletons.size(), 85u);
    for (Spine_Animation* node : skeletons) {
        SCOPED_TRACE(node->getSkeletonDataFile());
        // Kinds are tried by plain number, as each class has its own; a number without an
        // animation comes back with an empty name.
        for (unsigned kind = 0; kind < kKindLimit; ++kind) {
            const S_SPINE_ANIM animation = node->getAnimationNoEnum(kind);
            if (animation.animationName.empty())
                continue;
            node->playAnimation(0, animation, /*loop=*/false, E_SPINE_CLEANUP::eSpineCleanupAll);
            EXPECT_EQ(playing(node), animation.animationName);
            EXPECT_TRUE(node->getCurrent() && node->getCurrent()->animation->duration > 0.0f);
        }
        // Nothing is expected here: a sound without a file turns up in missingAssets() at the end.
        for (const auto& [kind, sound] : node->getSoundMap())
            AudioEngine::getInstance()->preloadEffect(Manager_Sound::getSoundFile(sound));

        // Map figures must have a box with an area even after a cleanup, and an animation for the
        // map.
        if (dynamic_cast<Spine_AnimationCulled*>(node)) {
            node->cleanupAll();
            const Size box = node->getBoundingBox().size;
            EXPECT_GT(box.width * box.height, 0.0f);
            EXPECT_NE(node->getMapAnimation().animationName, "");
        }
    }

    for (int encounter = 0; encounter < kMonsterCount; ++encounter) {
        const Spine_Animation* monster = createMonster(static_cast<E_GAME_ENCOUNTER>(encounter));
        SCOPED_TRACE(monster->getSkeletonDataFile());
        EXPECT_TRUE(monster->findBone(monster->getThrowBone()));
        // The walk has to start, stop scaling and throw in this order, each exactly once; only the
        // first event has two accepted names.
        for (const std::string& name : drawnNames([&] { return monster->getRandomWalkWithThrowAnim(kDesertWorld); }))
            EXPECT_THAT(eventsOf(*monster, name),
                        ElementsAre(AnyOf("start", "start scaling"), "stop scaling", "throw"));
    }

    const auto* raccoon = Spine_Animation::create<Spine_WrenRaccoon>();
    const auto forgeEvents = [&](E_SPINE_ANIM_WREN_RACCOON kind) {
        return eventsOf(*raccoon, raccoon->getAnimByType(kind).animationName);
    };
    EXPECT_TRUE(raccoon->findBone("part 03") && raccoon->findBone("sperk studeny"));
    EXPECT_THAT(forgeEvents(E_SPINE_ANIM_WREN_RACCOON::eForgeStart), ElementsAre("Start"));
    EXPECT_THAT(forgeEvents(E_SPINE_ANIM_WREN_RACCOON::eForgeDone), ElementsAre("End_ShowJewel", "End_ThrowJewel"));

    const skeleton::Animation& forgeStart =
        animationOf(*raccoon, raccoon->getAnimByType(E_SPINE_ANIM_WREN_RACCOON::eForgeStart).animationName);
    EXPECT_GT(forgeStart.events.at(0).time, 0.84f) << "the jewel must have reached the raccoon's hand";

    // These demonstrations fire their particles that long into each loop.
    for (const auto& [type, seconds] :
         {std::pair{E_SPINE_ANIMATION::eTutorialBlackTile, 3.9f}, std::pair{E_SPINE_ANIMATION::eTutorialIce, 2.8f},
          std::pair{E_SPINE_ANIMATION::eTutorialTeleport, 3.45f}}) {
        const Spine_Animation* tutorial = Spine_Animation::createAnimationWithType(type);
        // Particles due after the end of the animation would never come within a loop: for
        // eTutorialIce it has to last longer than 2.8 s.
        EXPECT_GT(animationOf(*tutorial, tutorial->getTutorialAnimation().animationName).duration, seconds);
    }

    auto* jackpot = Spine_Animation::createAnimationWithType(E_SPINE_ANIMATION::eMagicBoxEffects);
    EXPECT_TRUE(jackpot->setAnimation("ALL IN ONE", /*loop=*/true));
    for (const char* bone : {"GOLDEN BONE", "DIAMOND BONE", "HAMMER BONE", "POWER BONE"})
        EXPECT_TRUE(jackpot->findBone(bone)) << bone;

    // Asked last, so that it covers all that was loaded above.
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(SkeletonCatalogueTest, MonstersComeByEncounterAndSize)
{
    // Both edges give no node: eNil and the first number after eMia.
    EXPECT_EQ(createMonster(E_GAME_ENCOUNTER::eNil), nullptr);
    EXPECT_EQ(createMonster(static_cast<E_GAME_ENCOUNTER>(kMonsterCount)), nullptr);

    // A size of 3 still gives a monster, and the last two rows tell with which scale: 1.0 for the
    // troll, 0.82 for the mummy.
    constexpr auto kUnknownSize = static_cast<E_MONSTER_SIZE>(3);
    const struct {
        E_GAME_ENCOUNTER encounter;
        E_MONSTER_SIZE size;
        const char* file;
        float scale;
    } cases[] = {
        {E_GAME_ENCOUNTER::eSnake, eMonsterSizeSmall, "snake.skel", 1.0f},
        {E_GAME_ENCOUNTER::eSnake, eMonsterSizeBig, "snake.skel", 1.21f},
        {E_GAME_ENCOUNTER::eMia, eMonsterSizeNormal, "dark wren.skel", 0.95f},
        {E_GAME_ENCOUNTER::eTroll, kUnknownSize, "troll.skel", 1.0f},
        {E_GAME_ENCOUNTER::eMummy, kUnknownSize, "mummy.skel", 0.82f},
    };
    for (const auto& c : cases) {
        const Spine_Animation* monster = createMonster(c.encounter, c.size);
        EXPECT_EQ(monster->getSkeletonDataFile(), c.file);
        // EXPECT_EQ compares floats exactly, so the scales have to match to the last bit.
        EXPECT_EQ(monster->getScaleRatio(), c.scale) << c.file;
    }
}

TEST_F(SkeletonCatalogueTest, EveryMonsterHasAFittingAnimationForEverySituation)
{
    for (int encounter = 0; encounter < kMonsterCount; ++encounter) {
        const Spine_Animation* monster = createMonster(static_cast<E_GAME_ENCOUNTER>(encounter));
        SCOPED_TRACE(monster->getSkeletonDataFile());
        // A pattern only has to occur somewhere in the name: "snake attack v.2" fits "attack v".
        // The walks are drawn for the desert, where the mummy has two to choose from instead of
        // one.
        const std::pair<std::function<S_SPINE_ANIM()>, const char*> situations[] = {
            {[&] { return monster->getRandomIdleAnim(); }, "id(le|el)"},
            {[&] { return monster->getRandomAttackAnim(/*heavy=*/false); }, "attack v"},
            {[&] { return monster->getRandomFinalAttackAnim(); }, "final attack"},
            {[&] { return monster->getRandomVictoryAnim(); }, "win"},
            {[&] { return monster->getRandomHitLightAnim(); }, "light hit"},
            {[&] { return monster->getRandomHitHardAnim(); }, "hard hit"},
            {[&] { return monster->getRandomWalkAnim(kDesertWorld); }, "enter the scene"},
            {[&] { return monster->getRandomWalkWithThrowAnim(kDesertWorld); }, "enter throw"},
            {[&] { return monster->getRandomEscapeAnim(); }, "escape v.[12]"},
        };
        // Each() would also accept an empty set, but 60 draws leave at least one name in it.
        for (const auto& [draw, pattern] : situations)
            EXPECT_THAT(drawnNames(draw), Each(ContainsRegex(pattern)));
    }
}

TEST_F(SkeletonCatalogueTest, SomeChoicesDependOnSizeOrWorld)
{
    using enum E_GAME_ENCOUNTER;
    const auto snakeAttacks = [](E_MONSTER_SIZE size) {
        // The monster is made once, in the capture, and all the draws go to that one.
        return drawnNames([snake = createMonster(eSnake, size)] { return snake->getRandomAttackAnim(false); });
    };
    EXPECT_EQ(snakeAttacks(eMonsterSizeSmall).size(), 3u);
    // Comparing the whole set also catches a third attack that should be left to another size.
    EXPECT_EQ(snakeAttacks(eMonsterSizeNormal), (Names{"snake attack v.1 BIG", "snake attack v.2"}));

    const auto trollEscapes = [](E_MONSTER_SIZE size) {
        return drawnNames([troll = createMonster(eTroll, size)] { return troll->getRandomEscapeAnim(); });
    };
    EXPECT_EQ(trollEscapes(eMonsterSizeSmall), Names{"troll escape v.1"});
    EXPECT_EQ(trollEscapes(eMonsterSizeNormal).size(), 2u);

    const Spine_Animation* mummy = createMonster(eMummy);
    EXPECT_EQ(drawnNames([&] { return mummy->getRandomWalkAnim(kForestWorld); }), Names{"mummy enter the scene v.2"});
    EXPECT_EQ(drawnNames([&] { return mummy->getRandomWalkAnim(kDesertWorld); }).size(), 2u);

    const Spine_Animation* vulture = createMonster(eVulture);
    EXPECT_EQ(drawnNames([&] { return vulture->getRandomHitLightAnim(); }).size(), 3u);
}

} // namespace
} // namespace game
