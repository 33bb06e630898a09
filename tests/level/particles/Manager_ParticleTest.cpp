/*
 * Checks the particle manager on a small board: which nodes it adds to the board view, at which
 * z-order, and when it reports cells as reached. A board test first builds a picture, because the
 * manager and the cells do not exist before that, then calls a destroy or spawn method and runs
 * frames with wait. Meanwhile the fixture, as the manager's delegate, records the time of each
 * notice. The checks then read the view's children by type and z-order, and the recorded cells.
 * The last test needs no board and measures the random motions of effect pieces directly.
 */
#include "level/particles/Manager_Particle.h"
#include "animations/assets/CacheHelper.h"
#include "core/constants/ZOrders.h"
#include "engine/particles/ParticleSystem.h"
#include "level/board/GameTile.h"
#include "level/effects/PowerTileAnimation.h"
#include "level/particles/IParticleManagerDelegate.h"
#include "level/particles/TileEffect_Shatters.h"
#include "support/BoardTest.h"

#include <cmath>
#include <map>

namespace game {
namespace {

using namespace engine;

/// A board on stage, with a particle manager that tells this test when a power tile's effect reaches a cell.
class ParticleTest : public support::BoardTest, public IParticleManagerDelegate {
protected:
    // Runs inside step(), before wait adds that frame to the clock, so a stored time is the start
    // of the frame and not its end. A second notice for the same cell overwrites the first.
    void onParticleFinished(GameObject_Tile* tile) override { noticed[tile] = elapsed; }

    // Hides the base method so that each board gets a manager of its own, bound to the new view.
    // It clears neither the notices nor the clock, so a test that builds twice would carry both
    // over.
    void build(const Picture& picture)
    {
        BoardTest::build(picture);
        runScene(Scene::create());
        show(view.get());
        particles = makeRef<Manager_Particle>();
        particles->setGameGrid(view);
        particles->setDelegate(this);
    }

    void wait(float seconds)
    {
        // The end is fixed before the first frame and whole frames run until it is reached, so a
        // wait lasts up to one frame longer than asked. Expected times must keep that distance
        // from an event.
        for (const float end = elapsed + seconds; elapsed < end; elapsed += kFrameSeconds)
            step();
    }

    template <class T>
    std::vector<T*> shown(int z) const
    {
        // Looks at direct children of the view only. The cast also accepts classes derived from T,
        // while the z-order must match exactly. The pointers are not retained, so they hold only
        // while the nodes are on the board.
        std::vector<T*> found;
        for (Node* child : view->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child); node && child->getLocalZOrder() == z)
                found.push_back(node);
        }
        return found;
    }

    std::string noticedPlaces() const
    {
        Manager_Grid::Cells cells;
        for (const auto& [tile, at] : noticed)
            cells.push_back(tile);
        // The map is ordered by address, which changes from run to run; sorting by board position
        // makes the text comparable.
        std::ranges::sort(cells, BoardOrder());
        return places(cells);
    }

    RefPtr<Manager_Particle> particles;
    std::map<GameObject_Tile*, float> noticed;
    // Seconds run through wait. A bare step() does not advance it.
    float elapsed = 0.0f;
};

TEST_F(ParticleTest, ARowPowerTileBeamsOutwardsAndReachesCellsOneByOne)
{
    // The picture lists the top row first, so the power tile stands at 1,1, the left end of the
    // bottom row. Only the side to its right has cells, hence a single beam.
    build({"gbyop", "Bpgby"});
    GameObject_Tile* power = at(1, 1);
    const Manager_Grid::Cells reach = board().getPowerArea(power);
    ASSERT_EQ(places(reach), "2,1 3,1 4,1 5,1");
    EXPECT_EQ(particles->destroyBluePowerTile(power, reach), 4);
    const std::vector<PowerTileAnimation*> beams = shown<PowerTileAnimation>(C_GAME_ZORDER_PARTICLE_ABOVE - 1);
    ASSERT_EQ(beams.size(), 1u) << "none to the left of the row's end";
    // The rotation tells the direction: 180 is right here, and the column test has 270 for down
    // and 90 for up.
    EXPECT_EQ(beams[0]->getRotation(), 180.0f);
    EXPECT_EQ(shown<TileEffect>(C_GAME_ZORDER_PARTICLE_ABOVE).size(), 1u);

    // The beam takes 0.1 s for each cell: 2,1 is reached at 0.1 s, 3,1 at 0.2 s and 4,1 at 0.3 s.
    // The waits of 0.25 s and 0.35 s in total fall between two arrivals, so frame rounding cannot
    // change the result.
    wait(0.25f);
    EXPECT_EQ(noticedPlaces(), "2,1 3,1");
    wait(0.1f);
    EXPECT_EQ(noticedPlaces(), "2,1 3,1 4,1");
    // One frame of tolerance covers the clock being read before the frame is added.
    EXPECT_NEAR(noticed[at(4, 1)], 0.3f, kFrameSeconds);
    wait(0.5f);
    EXPECT_TRUE(shown<PowerTileAnimation>(C_GAME_ZORDER_PARTICLE_ABOVE - 1).empty());

    // With no cells to reach, the count is 0 and no beam is created, though the power tile itself
    // is valid.
    EXPECT_EQ(particles->destroyBluePowerTile(power, {}), 0);
    EXPECT_TRUE(shown<PowerTileAnimation>(C_GAME_ZORDER_PARTICLE_ABOVE - 1).empty());

    // Spawned directly, the beam gets its end as an x position, here the centre of the cell two
    // places to the right. At 0.1 s a cell it must still exist after 0.15 s and be gone after 0.25
    // s.
    particles->spawnPowerArrow(power, Tile::eBluePower, E_SIDE::eRight, at(3, 1)->getCentre().x, 3);
    ASSERT_EQ(shown<PowerTileAnimation>(C_GAME_ZORDER_PARTICLE_ABOVE - 1).size(), 1u);
    wait(0.15f);
    EXPECT_EQ(shown<PowerTileAnimation>(C_GAME_ZORDER_PARTICLE_ABOVE - 1).size(), 1u);
    wait(0.1f);
    EXPECT_TRUE(shown<PowerTileAnimation>(C_GAME_ZORDER_PARTICLE_ABOVE - 1).empty()) << "two cells in 0.2 s";
}

TEST_F(ParticleTest, AColumnPowerTileInTheMiddleBeamsBothWays)
{
    // A board one cell wide and five high, with the power tile in the middle and two cells on
    // either side.
    build({"g", "b", "Y", "p", "o"});
    GameObject_Tile* power = at(1, 3);
    EXPECT_EQ(particles->destroyYellowPowerTile(power, board().getPowerArea(power)), 4);
    std::vector<float> turns;
    for (const PowerTileAnimation* beam : shown<PowerTileAnimation>(C_GAME_ZORDER_PARTICLE_ABOVE - 1))
        turns.push_back(beam->getRotation());
    EXPECT_EQ(turns, (std::vector<float>{270.0f, 90.0f})); // Down to the lowest cell, then up to the highest.
    // Both beams start together, so after 0.15 s just the two direct neighbours are reached; 1,1
    // and 1,5 would follow at 0.2 s.
    wait(0.15f);
    EXPECT_EQ(noticedPlaces(), "1,2 1,4");
}

TEST_F(ParticleTest, AnAreaPowerTileReachesEverythingAtOnceWithItsFlash)
{
    build({"gby", "pPo", "ybg"});
    GameObject_Tile* power = at(2, 2);
    const Manager_Grid::Cells reach = board().getPowerArea(power);
    EXPECT_EQ(particles->destroyPinkPowerTile(power, reach), 8);
    const std::vector<TileEffect*> flash = shown<TileEffect>(C_GAME_ZORDER_PARTICLE_ABOVE);
    ASSERT_EQ(flash.size(), 1u);
    const GameTile* layer = power->getTileLayer();
    // The flash follows the tile's displayed size, so it has to be computed from the layer's scale
    // factor and size ratio and not from a fixed number.
    EXPECT_FLOAT_EQ(flash[0]->getScale(), layer->getScaleFactor() * layer->getSizeRatio() * 2.5f);
    EXPECT_EQ(flash[0]->getPosition(), power->getCentre());

    // Unlike a beam, the flash has one moment for all cells, between 0.38 s and about 0.43 s.
    // Nothing may be noticed before it, and all eight cells must be noticed after it.
    wait(0.38f);
    EXPECT_TRUE(noticed.empty());
    wait(0.05f);
    EXPECT_EQ(noticed.size(), reach.size());
    wait(2.0f);
    EXPECT_TRUE(shown<TileEffect>(C_GAME_ZORDER_PARTICLE_ABOVE).empty());
}

TEST_F(ParticleTest, TheOrangePowerTileBurstsAsWellAndNoticesNeedADelegate)
{
    // The reach is not a shape but a colour: the three plain orange cells, wherever they stand.
    // The power tile in the centre is not part of it.
    build({"ogo", "bOy", "ypo"});
    GameObject_Tile* power = at(2, 2);
    const Manager_Grid::Cells reach = board().getPowerArea(power);
    EXPECT_EQ(places(reach), "1,3 3,1 3,3");
    // Without a delegate the effect still runs and the count of 3 is still returned; only the
    // notices are dropped.
    particles->setDelegate(nullptr);
    EXPECT_EQ(particles->destroyRedPowerTile(power, reach), 3);
    EXPECT_EQ(shown<ParticleSystem>(C_GAME_ZORDER_PARTICLE_NORMAL).size(), 1u);
    wait(1.0f);
    EXPECT_TRUE(noticed.empty());

    // The view is a node but no cell, and null is no node at all. Both must be accepted without a
    // delegate, and the view must also be ignored once a delegate is set.
    particles->onParticleFinished(view);
    particles->onParticleFinished(nullptr);
    particles->setDelegate(this);
    particles->onParticleFinished(view);
    EXPECT_TRUE(noticed.empty()) << "only a cell is passed on";
}

TEST_F(ParticleTest, EachKindOfCellBreaksInItsOwnBurst)
{
    build({"pgb"});
    using Destroy = void (Manager_Particle::*)(GameObject_Tile*);
    // The called method alone decides the burst, not the cell: all cases use the same green cell
    // at 2,1. The basic and the black tile share one particle type.
    const struct {
        Destroy destroy;
        E_PARTICLE_TYPE type;
    } cases[] = {
        {&Manager_Particle::destroyBasicTile, E_PARTICLE_TYPE::eSkullBreak},
        {&Manager_Particle::destroyBlackTile, E_PARTICLE_TYPE::eSkullBreak},
        {&Manager_Particle::destroyIceTile, E_PARTICLE_TYPE::eIceBreak},
        {&Manager_Particle::destroyGearTile, E_PARTICLE_TYPE::eGearBreak},
        {&Manager_Particle::destroyFlaskTile, E_PARTICLE_TYPE::eFlask},
        {&Manager_Particle::destroyGooTile, E_PARTICLE_TYPE::eGooBreak},
        {&Manager_Particle::destroyBombTile, E_PARTICLE_TYPE::eBombBreak},
        {&Manager_Particle::destroyTeleportTile, E_PARTICLE_TYPE::eTeleportDestroy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.type));
        EXPECT_FALSE(CacheHelper::getInstance()->getParticleDefinition(c.type).empty());
        (particles.get()->*c.destroy)(at(2, 1));
        const std::vector<ParticleSystem*> bursts = shown<ParticleSystem>(C_GAME_ZORDER_PARTICLE_NORMAL);
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->getPosition(), at(2, 1)->getCentre());
        EXPECT_EQ(bursts[0]->getScale(), 0.4f);
        // Particles appear only as the system is updated, so one frame must run before they are
        // counted.
        step();
        EXPECT_GT(bursts[0]->getParticleCount(), 0u);
        // The burst has to remove itself before the next case, which expects to find exactly one.
        wait(3.0f);
        EXPECT_TRUE(shown<ParticleSystem>(C_GAME_ZORDER_PARTICLE_NORMAL).empty());
    }
    EXPECT_EQ(missingAssets(), std::vector<std::string>());
}

TEST_F(ParticleTest, APlainTileShattersOverAPuffOfSmoke)
{
    // Pieces and duration belong to the colour. Pink is the one with a duration of 0.8 s; the last
    // check of this test relies on that.
    const struct {
        E_GAME_TILE tile;
        std::size_t pieces;
        float seconds;
    } cases[] = {
        {E_GAME_TILE::ePink, 3, 0.8f},   {E_GAME_TILE::eGreen, 5, 0.6f},  {E_GAME_TILE::eBlue, 4, 0.6f},
        {E_GAME_TILE::eYellow, 4, 0.6f}, {E_GAME_TILE::eOrange, 5, 0.6f},
    };
    for (const auto& c : cases) {
        const RefPtr<TileEffect> shatter = TileEffect::getTileEffectFotBasicTile(c.tile);
        ASSERT_NE(shatter, nullptr);
        EXPECT_EQ(shatter->getPieces().size(), c.pieces);
        EXPECT_EQ(shatter->getDuration(), c.seconds);
        EXPECT_EQ(shatter->getTileType(), c.tile);
    }
    // Only the five plain colours have a shatter effect. Other tiles give null, so a caller has to
    // check the result.
    EXPECT_EQ(TileEffect::getTileEffectFotBasicTile(E_GAME_TILE::ePinkPower), nullptr);
    EXPECT_EQ(TileEffect::getTileEffectFotBasicTile(E_GAME_TILE::eBlack), nullptr);

    // The upper row holds each plain colour once, so the loop over x covers all five shatter
    // effects.
    build({"pgbyo", "yopgb"});
    view->setScale(winSize().width / view->getContentSize().width);
    CacheHelper::getInstance()->loadAnimations();
    for (int x = 1; x <= 5; ++x) {
        particles->adddBasicTileAnimation(at(x, 2));
        // The effect does not replace the tile's picture in this test, so the layer is hidden by
        // hand to leave only the pieces in the screenshot.
        at(x, 2)->getTileLayer()->setVisibilityLogic(false);
    }
    particles->adddPowerTileAnimation(at(3, 1));
    at(3, 1)->getTileLayer()->setVisibilityLogic(false);
    // One shatter and one puff beneath it for each of the five plain tiles. The power animation on
    // the sixth cell adds to neither count.
    EXPECT_EQ(shown<TileEffect_Shatter>(C_GAME_ZORDER_PARTICLE_NORMAL).size(), 5u);
    EXPECT_EQ(shown<TileEffect>(C_GAME_ZORDER_PARTICLE_UNDER).size(), 5u);
    wait(0.2f);
    saveScreenshot("tile-effects");
    wait(2.0f);
    EXPECT_TRUE(shown<TileEffect>(C_GAME_ZORDER_PARTICLE_NORMAL).empty());
    EXPECT_TRUE(shown<TileEffect>(C_GAME_ZORDER_PARTICLE_UNDER).empty());
    EXPECT_TRUE(shown<TileEffect>(C_GAME_ZORDER_PARTICLE_ABOVE).empty());
    EXPECT_EQ(missingAssets(), std::vector<std::string>());

    const RefPtr<TileEffect> pink = TileEffect::getTileEffectFotBasicTile(E_GAME_TILE::ePink);
    // The start scale of 0.7 differs from the end scale on purpose: the animation must end at 0.4
    // itself, whereas a factor applied to the start would give 0.28 and fail.
    pink->setScale(0.7f);
    view->addChild(pink);
    pink->animate();
    // This is close to the end of the 0.8 s. The local reference keeps the node readable even if
    // it has left the board by then.
    wait(0.79f);
    EXPECT_NEAR(pink->getScale(), 0.4f, 0.02f) << "whatever scale the board gave it";
}

/// Opens the random motions of the pieces.
struct OpenEffect : TileEffect {
    using TileEffect::getRandomDropMove;
    using TileEffect::getRandomExplosionMove;
    using TileEffect::getRandomRiseMove;

    // The motions scale with the content size, so the expected ranges below are fractions of these
    // 36 units.
    static constexpr Size kSize{36.0f, 36.0f};

    /// Where the motion takes a node that starts at the origin.
    static Vec2 endOf(ActionInterval* motion)
    {
        // A new node stands at the origin, so its position after the motion equals the
        // displacement. Updating with progress 1 jumps straight to the end without running frames.
        const RefPtr<Node> piece = Node::create();
        motion->startWithTarget(piece);
        motion->update(1.0f);
        return piece->getPosition();
    }
};

TEST_F(ParticleTest, PiecesFlyTowardsTheirCornerAndFallOrRiseByTheirSize)
{
    const auto effect = makeRef<OpenEffect>();
    ASSERT_TRUE(effect->init());
    effect->setContentSize(OpenEffect::kSize);
    const float height = OpenEffect::kSize.height;
    const struct {
        E_CORNER corner;
        float degreesClockwiseFromUp;
    } corners[] = {
        {E_CORNER::eBottomRight, 135.0f}, {E_CORNER::eBottomLeft, 225.0f},   {E_CORNER::eTopRight, 45.0f},
        {E_CORNER::eTopLeft, 315.0f},     {E_CORNER::eMiddleLeft, 270.0f},   {E_CORNER::eMiddleTop, 0.0f},
        {E_CORNER::eMiddleRight, 90.0f},  {E_CORNER::eMiddleBottom, 180.0f},
    };
    for (const auto& c : corners) {
        SCOPED_TRACE(toInt(c.corner));
        // The motions are random, so each is drawn several times and checked against a range
        // instead of a value.
        for (int draw = 0; draw < 5; ++draw) {
            const Vec2 end =
                OpenEffect::endOf(effect->getRandomExplosionMove(E_INTENSITY::eStrong, c.corner, {}, 1.0f));
            // The angle runs clockwise from up, so sine gives x and cosine gives y: 90 degrees is
            // (1, 0), to the right, and 135 degrees is about (0.71, -0.71), to the bottom right.
            const float radians = c.degreesClockwiseFromUp * 3.14159265f / 180.0f;
            const float distance = end.length();
            // A strong explosion carries a piece 0.3 to 0.45 of the height, which is 10.8 to 16.2
            // units here. The 0.01 absorbs rounding.
            EXPECT_GE(distance, 0.3f * height - 0.01f);
            EXPECT_LE(distance, 0.45f * height + 0.01f);
            // The dot product with a unit vector, divided by the length, is the cosine of the
            // angle between them. A value of at least cos(10.1), about 0.985, means the piece
            // strays at most 10 degrees, plus 0.1 for rounding.
            EXPECT_GE(end.dot(Vec2(std::sin(radians), std::cos(radians))) / distance,
                      std::cos(10.1f * 3.14159265f / 180.0f));
        }
    }
    for (int draw = 0; draw < 5; ++draw) {
        // A drop falls 21.6 to 32.4 units and drifts at most 3.6 to either side.
        const Vec2 drop = OpenEffect::endOf(effect->getRandomDropMove(/*spread=*/0, /*depth=*/0));
        EXPECT_LE(drop.y, -0.6f * height);
        EXPECT_GE(drop.y, -0.9f * height);
        EXPECT_LE(std::fabs(drop.x), 0.1f * OpenEffect::kSize.width);
        // With a height of 1 the piece rises 36 to 43.2 units, so at least its own size.
        const Vec2 rise = OpenEffect::endOf(effect->getRandomRiseMove(/*spread=*/1, /*height=*/1));
        EXPECT_GE(rise.y, 1.0f * height);
        EXPECT_LE(rise.y, 1.2f * height);
    }
}

} // namespace
} // namespace game
