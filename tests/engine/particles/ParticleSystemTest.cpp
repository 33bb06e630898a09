/*
 * Tests particle motion, emission, placement, loading and failure, mostly with a burst of white
 * squares that stay where they are born. Motion is computed on a bare Particle; the other tests
 * hang systems in the tree, advance time with stepFrames and read particle counts or screen cells.
 * Reading the screen through look advances no time, so a test can move nodes between the last step
 * and the reading. The fixture registers the white frame as spark.png, the name that burst refers
 * to.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/io/AssetProblems.h"
#include "engine/io/PropertyList.h"
#include "engine/nodes/WidgetTest.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

/// One blue pixel as a gzipped PNG.
const std::string kCarriedPicture = "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0owgzMEGJOVFj3SCJVwcQyrm\n"
                                    "JCck/Pgvz8DMxPj/WTn3OqAEg6ern8s6p4QmALveYPNGAAAA";

/// A burst of white squares of one cell that stand still for a second, with `changes` on top.
ValueMap burst(ValueMap changes = {})
{
    // insert skips keys that are already present, so an entry in `changes` wins over the default,
    // here and in the loop below.
    changes.insert({{"textureFileName", "spark.png"},
                    {"maxParticles", 120},
                    {"particleLifespan", 1.0},
                    {"startParticleSize", 10},
                    {"finishParticleSize", ParticleDefinition::kSameAsStart}});
    for (const std::string channel : {"Red", "Green", "Blue", "Alpha"})
        changes.insert({{"startColor" + channel, 1.0}, {"finishColor" + channel, 1.0}});
    return changes;
}

class ParticleSystemTest : public WidgetTest {
protected:
    ParticleSystemTest() { SpriteFrameCache::getInstance()->addSpriteFrame(frameOf({"W"}), "spark.png"); }
};

TEST_F(ParticleSystemTest, AParticleMovesAsItsModeSays)
{
    const struct {
        const char* name;
        ValueMap settings;
        // With t = 0.5, the throw covers 100 * 0.5 = 50, gravity adds -80 * 0.25 / 2 = -10, the
        // radial pull leaves 50 - 10 = 40, and the tangential one gives 16 * 0.25 / 2 = 2. The
        // circling radius is halfway from 40 to 20, at 30, after a turn of 90 degrees.
        Vec2 afterHalfASecond;
    } cases[] = {
        {"thrown", {{"speed", 100}, {"angle", 90}}, {0, 50}},
        {"falling", {{"speed", 100}, {"gravityy", -80}}, {50, -10}},
        {"slowed", {{"speed", 100}, {"radialAcceleration", -80}}, {40, 0}},
        {"swerving", {{"speed", 100}, {"tangentialAcceleration", 16}}, {50, 2}},
        {"circling", {{"emitterType", 1}, {"maxRadius", 40}, {"minRadius", 20}, {"rotatePerSecond", 180}}, {0, -30}},
    };
    std::minstd_rand random;
    for (const auto& c : cases) {
        const ParticleDefinition definition = ParticleDefinition::fromMap(burst(c.settings));
        Particle particle(definition, {}, random);
        // 500 steps of a millisecond make the half second; the tolerance below absorbs the error
        // of stepwise integration.
        for (int i = 0; i < 500; ++i)
            particle.advance(definition, 0.001f);
        EXPECT_LT(particle.getOffset().distance(c.afterHalfASecond), 0.1f) << c.name;
    }
}

TEST_F(ParticleSystemTest, EmitsForItsDurationAndThenRemovesItself)
{
    // The reference keeps the system alive after it has left the tree, so that its parent can
    // still be asked for.
    const RefPtr<ParticleSystem> brief = show(ParticleSystem::create(burst({{"duration", 0.5}})));
    ParticleSystem* endless = show(ParticleSystem::create(burst({{"duration", -1}})));
    brief->setAutoRemoveOnFinish(true);
    endless->setAutoRemoveOnFinish(true);

    // 120 particles over a life of one second make a rate of 120 a second, so half a second of
    // emission gives 60. These 45 frames must end after the emission but before the first particle
    // dies; the 50 that follow must outlast the last one.
    stepFrames(45);
    EXPECT_NEAR(static_cast<double>(brief->getParticleCount()), 60, 2);
    EXPECT_NE(brief->getParent(), nullptr);
    stepFrames(50);
    EXPECT_EQ(brief->getParent(), nullptr);
    EXPECT_NEAR(static_cast<double>(endless->getParticleCount()), 118, 2);
}

TEST_F(ParticleSystemTest, ThePositionTypeSaysWhatLivingParticlesFollow)
{
    using Type = ParticleSystem::PositionType;
    const std::pair<Type, Rows> cases[] = {
        {Type::eFree, {"W..."}}, {Type::eRelative, {".W.."}}, {Type::eGrouped, {"...W"}}};
    for (const auto& [type, expected] : cases) {
        Node* parent = show(Node::create());
        ParticleSystem* system = ParticleSystem::create(burst());
        system->setPositionType(type);
        system->setPosition(5, 5);
        parent->addChild(system);
        stepFrames(2);
        parent->setPosition(10, 0);
        system->setPosition(25, 5);
        // The particles were born at x = 5. They stay there when free, shift with the parent to 5
        // + 10 = 15 when relative, and go to 10 + 25 = 35 when grouped.
        EXPECT_EQ(look({0, 0, 40, 10}), expected);
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, ReadsItsPlacePictureAndBlendingFromAFile)
{
    const ValueMap additiveRed = burst({{"sourcePositionx", 5},
                                        {"sourcePositiony", 5},
                                        {"startColorBlue", 0},
                                        {"startColorGreen", 0},
                                        {"finishColorBlue", 0},
                                        {"finishColorGreen", 0},
                                        {"blendFuncSource", blendFactorCode(BlendFactor::eSrcAlpha)},
                                        {"blendFuncDestination", blendFactorCode(BlendFactor::eOne)}});
    ASSERT_TRUE(PropertyList::write(savePath("red.plist"), additiveRed));
    EXPECT_EQ(show(ParticleSystem::createWithFile(savePath("red.plist")))->getBlendFunc(), kBlendAdditive);
    // This test adds no own.png, so the blue cell has to come from the picture carried in the
    // definition.
    show(ParticleSystem::create(burst({{"textureFileName", "own.png"}, {"textureImageData", kCarriedPicture}})))
        ->setPosition(15, 5);
    stepFrames(2);
    EXPECT_EQ(look({0, 0, 30, 10}), Rows{"RB."});
}

TEST_F(ParticleSystemTest, ABadDefinitionStillFinishes)
{
    // None of these sets a duration, yet the systems must run empty and leave their parent within
    // the frames stepped below.
    const ValueMap cases[] = {
        {},
        burst({{"textureFileName", "absent.png"}}),
        burst({{"textureFileName", "cut.png"}, {"textureImageData", kCarriedPicture.substr(0, 40)}}),
        burst({{"maxParticles", 2'000'000'000}, {"particleLifespan", 0}}),
        burst({{"maxParticles", -5}, {"speed", ValueMap()}}),
    };
    Node* parent = show(Node::create());
    for (const ValueMap& definition : cases) {
        ParticleSystem* system = ParticleSystem::create(definition);
        system->setAutoRemoveOnFinish(true);
        parent->addChild(system);
    }
    stepFrames(2);
    EXPECT_EQ(look({0, 0, 10, 10}), Rows{"."});
    stepFrames(65);
    EXPECT_TRUE(parent->getChildren().empty());
    EXPECT_EQ(ParticleSystem::createWithFile("absent.plist"), nullptr);
    // The names are expected in alphabetical order: absent.plist was asked for last.
    EXPECT_EQ(AssetProblems::getNames(), (std::vector<std::string>{"absent.plist", "absent.png", "cut.png"}));
}

} // namespace
} // namespace engine
