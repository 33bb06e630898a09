/*
 * Draws what a move looks like in the fight: beams from destroyed tiles, the jewels that join the
 * attack, and the damage numbers. sendCharge notes where each tile stood and may launch a beam,
 * either to the heroine's companion or to another tile. showDamageNumbers later reads the noted
 * places, so forgetTiles must only run after it. Beams to the companion are kept in a list for
 * pausing and removal and report their landing to the delegate; beams to tiles are registered with
 * the scene's objects instead and report nothing.
 */
#include "level/battle/BattleEffects.h"

#include "animations/heroine/Spine_WrenRaccoon.h"
#include "core/constants/ZOrders.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "data/config/JewelConfig.h"
#include "data/levels/Data_Encounter.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Assert.h"
#include "engine/base/Random.h"
#include "engine/render/BlendFunc.h"
#include "gui/scenes/IControllerSceneObjects.h"
#include "level/battle/BattleAnimations.h"
#include "level/battle/IEncounterDelegate.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/effects/FloatingNumber.h"
#include "level/effects/JewelAttackEffect.h"
#include "level/effects/MotionStreakWithHeadAndTail.h"
#include "rules/jewels/Logic_Rerirav.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace game {

using namespace engine;

namespace {

// The companion, as shares of the heroine's box from her position: where beams land, where jewels leave.
constexpr Vec2 kCompanionShare{0.15f, 0.18f};
constexpr Vec2 kJewelOriginShare{0.18f, 0.1f};

// The beams.
constexpr float kBeamMinSegment = 1.0f;
constexpr float kBeamStroke = 40.0f;
// The flight takes 0.2 to 0.4 seconds, always less than the whole time of a beam below, so some
// time is left for fading.
constexpr float kDuvFlightMinSeconds = 0.2f;
constexpr float kDuvFlightSpreadSeconds = 0.2f;
/// The flight and the fading of a beam to the companion take this long together.
constexpr float kDuvBeamSeconds = 0.6f;
// The curve of a beam to the companion, in shares of its rise.
constexpr float kDuvNearBend = 0.05f;
constexpr float kDuvNearBendSpread = 0.10f;
constexpr float kDuvFarBend = 0.15f;
constexpr float kDuvFarBendSpread = 0.35f;
constexpr float kDuvFarHeight = 0.5f;
constexpr float kTileBeamFadeSeconds = 0.3f;
constexpr float kTileBeamFlightSeconds = 0.4f;
// As long as the trail's fading, so the trail can run out before the node is removed.
constexpr float kTileBeamLingerSeconds = 0.3f;
constexpr float kTileBeamMaxBend = 40.0f;

// The jewels that join an attack.
constexpr float kJewelAngles[] = {-60, 20, -20, 60, 100, 140};
// Even a single jewel draws from three angles, so it does not leave in the same direction every
// time.
constexpr std::size_t kFewestJewelAngles = 3;
/// A jewel turned further than this flies to the far side.
constexpr float kFarJewelAngle = 80.0f;
constexpr float kJewelFirstSeconds = 1.0f;
/// The last jewel of an attack takes this much longer than the first.
constexpr float kJewelSpreadSeconds = 0.5f;

// The damage numbers over the heroine.
constexpr float kNumbersBelowCompanion = 50.0f;
// Each colour's number stands this much lower than the one before.
constexpr float kNumberLineStep = 10.0f;
constexpr float kNumberDelaySeconds = 0.4f;

/// A side, when a run reaches this length, is not chosen again.
constexpr int kLongestRun = 3;

bool isBeamTile(E_GAME_TILE tile)
{
    using enum E_GAME_TILE;
    switch (tile) {
    case ePink:
    case ePinkPower:
    case eGreen:
    case eGreenPower:
    case eBlue:
    case eBluePower:
    case eYellow:
    case eYellowPower:
    case eOrange:
    case eOrangePower: return true;
    // Bombs are tested as a range, which relies on the enum listing them together from pink to
    // orange.
    default: return isBetween(tile, ePinkBomb, eOrangeBomb);
    }
}

/// Goo, ice and stones let a tile's energy through; other objects keep it.
bool letsBeamThrough(E_GAME_OBJECT_TYPE object)
{
    using enum E_GAME_OBJECT_TYPE;
    return object == eNil || isBetween(object, eGoo1, eIce3) || isBetween(object, eStone1, eStone3);
}

// The share is measured from the figure's position, not from a corner of its box. At (100, 200)
// with a box of 400 by 500, a share of (0.15, 0.18) gives (160, 290).
Vec2 shareOfBox(const Node& figure, Vec2 share)
{
    const Rect box = figure.getBoundingBox();
    return figure.getPosition() + Vec2(share.x * box.size.width, share.y * box.size.height);
}

} // namespace

bool getDirection(bool& side, int& run)
{
    bool chosen = MathUtils::getRandomUint(0, 1) == 1;
    if (chosen == side && run > 0) {
        // With a run of 2 on one side, a third equal draw makes 3 and is turned round, and the new
        // side starts at 1. A run of 0 means that there is no earlier choice to compare with.
        if (run + 1 >= kLongestRun) {
            chosen = !chosen;
            run = 1;
        } else {
            ++run;
        }
    } else {
        run = 1;
    }
    side = chosen;
    return chosen;
}

float getRandom(bool negate, float from, float to, float add)
{
    // From 10 to 20 with 5 added, a middle draw gives 20, or -20 when negated; the addition comes
    // before the sign.
    const float value = from + (to - from) * Random::unit() + add;
    return negate ? -value : value;
}

// The result tells whether onBeamEffectFinished will be called for this tile: true only for a beam
// to the companion. Without a stage that call comes before this method returns.
bool BattleEffects::sendCharge(GameObject_Tile* tile, GameObject_Tile* target)
{
    WREN_ASSERT(tile);
    const E_GAME_TILE type = tile->getTileType();
    // Noted before the tests below, so a tile that sends no beam still counts in placing its
    // colour's number. Power and bomb tiles go under their plain colour, the same key by which the
    // damage is asked for.
    _tilePositions[EnumTranslators::E_GAME_TILE_NoPowerBomb(type)].push_back(scenePositionOf(tile));
    if (!isBeamTile(type) || !letsBeamThrough(tile->getObjectType()))
        return false;
    if (target) {
        launchBeamToTile(tile, scenePositionOf(target));
        return false;
    }
    launchBeamToCompanion(tile, companionPoint());
    return true;
}

Vec2 BattleEffects::companionPoint() const
{
    const Spine_WrenRaccoon* heroine = _battle.getPlayerSkeleton();
    // Without a heroine's figure the beams head for the battle's own place for her.
    return heroine ? shareOfBox(*heroine, kCompanionShare) : _battle.getWorldPosPlayer();
}

void BattleEffects::launchBeamToCompanion(GameObject_Tile* tile, Vec2 target)
{
    const bool side = getDirection(_beamSide, _beamSideRun);
    const float flight = kDuvFlightMinSeconds + kDuvFlightSpreadSeconds * Random::unit();
    // Flight and fading share a fixed sum: a flight of 0.25 leaves 0.35 to fade. Beams launched
    // together therefore also finish together, however their flights differ.
    const float fade = kDuvBeamSeconds - flight;
    // Shared by all three ways out of this method, so that each launched beam is reported once.
    auto landed = [this] {
        if (IEncounterDelegate* delegate = _battle.getDelegate())
            delegate->onBeamEffectFinished();
    };
    Node* scene = _battle.getStage();
    if (!scene) {
        landed();
        return;
    }
    const Vec2 from = scenePositionOf(tile);
    RefPtr<MotionStreakWithHeadAndTail> streak = MotionStreakWithHeadAndTail::createWithSpriteFrameName(
        fade, kBeamMinSegment, kBeamStroke, kWhite, EnumTranslators::E_GAME_TILE_BeamEffect(tile->getTileType()));
    if (!streak) {
        // The turn waits for the beam, so its time passes all the same.
        scene->runAction(Sequence::create(DelayTime::create(flight + fade), CallFunc::create(landed)));
        return;
    }
    streak->setBlendFunc(kBlendPremultiplied);
    streak->setPosition(from);
    scene->addChild(streak, C_GAME_ZORDER_PARTICLE_NORMAL);
    // Listed so that pause, resume and removeAll can reach the beam while it flies.
    _beams.push_back(streak);

    const float rise = target.y - from.y;
    const float bend = side ? -1.0f : 1.0f;
    // For a rise of 400 the near point lies 20 to 60 aside at the tile's height, and the far one
    // 60 to 200 aside at half the rise. Both bend to the same side, so the path is one arc.
    const float near = kDuvNearBend * rise + kDuvNearBendSpread * rise * Random::unit();
    const float far = kDuvFarBend * rise + kDuvFarBendSpread * rise * Random::unit();
    const BezierPath path{.control1 = {from.x + bend * near, from.y},
                          .control2 = {from.x + bend * far, from.y + kDuvFarHeight * rise},
                          .end = target};
    // The callback holds a plain pointer, so the streak's own action does not keep the streak
    // alive.
    MotionStreakWithHeadAndTail* beam = streak;
    streak->runAction(Sequence::create(BezierTo::create(flight, path), DelayTime::create(fade),
                                       CallFunc::create([this, beam, landed] {
                                           // Removed before the report, so the delegate no longer
                                           // finds this beam in the list.
                                           removeStreak(beam);
                                           landed();
                                       })));
}

void BattleEffects::removeStreak(MotionStreakWithHeadAndTail* streak)
{
    // This reference keeps the streak alive while it leaves the list and its parent, either of
    // which could otherwise drop the last hold on it.
    const RefPtr<MotionStreakWithHeadAndTail> keep = streak;
    std::erase(_beams, keep);
    streak->removeFromParent();
}

void BattleEffects::launchBeamToTile(GameObject_Tile* tile, Vec2 target)
{
    Node* scene = _battle.getStage();
    if (!scene)
        return;
    const Vec2 from = scenePositionOf(tile);
    MotionStreakWithHeadAndTail* streak = MotionStreakWithHeadAndTail::createWithSpriteFrameName(
        kTileBeamFadeSeconds, kBeamMinSegment, kBeamStroke, kWhite,
        EnumTranslators::E_GAME_TILE_QuestBeamEffect(tile->getTileType()));
    if (!streak)
        return;
    // At right angles to the flight, so the random bend below can go to either side of the
    // straight line.
    const Vec2 sideways = (target - from).normalized().perpendicular();
    streak->setBlendFunc(kBlendPremultiplied);
    streak->setPosition(from);
    scene->addChild(streak, C_GAME_ZORDER_PARTICLE_NORMAL);
    IControllerSceneObjects* sceneObjects = _battle.getSceneObjects();
    // These beams are not in the list of this class, so pausing them is left to the scene's
    // objects.
    if (sceneObjects)
        sceneObjects->registerObjectForPause(streak);

    const Vec2 middle = from.lerp(target, 0.5f);
    // The first control point is the start itself, so only the middle bends, by up to 40 to either
    // side.
    const BezierPath path{.control1 = from,
                          .control2 =
                              middle + sideways * MathUtils::getRandomFloat(-kTileBeamMaxBend, kTileBeamMaxBend),
                          .end = target};
    streak->runAction(Sequence::create(BezierTo::create(kTileBeamFlightSeconds, path),
                                       DelayTime::create(kTileBeamLingerSeconds),
                                       CallFunc::createWithTarget([sceneObjects](Node* node) {
                                           // Unregistered before the removal, so the scene's
                                           // objects do not hold on to a node that has left.
                                           if (sceneObjects)
                                               sceneObjects->unregisterObjectForPause(node);
                                           node->removeFromParent();
                                       })));
}

void BattleEffects::launchJewels(const std::set<E_GAME_TILE>& colours)
{
    const Spine_WrenRaccoon* heroine = _battle.getPlayerSkeleton();
    const Data_Encounter* monster = _battle.getCurrentEncounter();
    Node* scene = _battle.getStage();
    if (!heroine || !monster || !scene)
        return;
    const Vec2 origin = shareOfBox(*heroine, kJewelOriginShare);
    const auto jewels = Logic_Rerirav::getJewelsForAttack(colours, monster->getType());
    const std::size_t count = jewels.size();
    if (count == 0)
        return;
    // The extra second-halves are spread evenly: three jewels take 1.0, 1.25 and 1.5 seconds. A
    // single jewel would divide by zero, hence the separate case.
    const float step = count == 1 ? 0.0f : kJewelSpreadSeconds / static_cast<float>(count - 1);
    // One to three jewels use the first 3 angles, four use 4, and six or more use all 6. The two
    // angles that count as far therefore only come in from five jewels on.
    const std::size_t angleCount = std::max(kFewestJewelAngles, std::min(count, std::size(kJewelAngles)));
    std::vector<float> angles(std::begin(kJewelAngles), std::begin(kJewelAngles) + angleCount);
    std::shuffle(angles.begin(), angles.end(), Random::shared());

    for (std::size_t i = 0; i < count; ++i) {
        // Effects are made on demand and used again by later attacks, so the list grows to the
        // largest number of jewels so far. The graphics given here are replaced just below.
        if (i >= _jewelEffects.size()) {
            JewelAttackEffect* effect = JewelAttackEffect::createJewelEffect(C_RERIRAV_JEWEL_GRAPHICS_NULL);
            if (!effect)
                return;
            scene->addChild(effect, C_GAME_ZORDER_RUNE_EFFECT);
            _jewelEffects.emplace_back(effect);
        }
        JewelAttackEffect* effect = _jewelEffects[i];
        effect->changeJewel(jewels[i]->getJewelGraphics(Data_UserStateJewel::kCurrentLevel));
        // More jewels than angles start round the angles again.
        const float angle = angles[i % angles.size()];
        const int damage = static_cast<int>(_battle.getDamageFromJewel(jewels[i]->getJewelCFG().id));
        effect->animateWithFromAndRotation(origin, angle, kJewelFirstSeconds + static_cast<float>(i) * step,
                                           /*far=*/std::abs(angle) > kFarJewelAngle, damage);
    }
}

void BattleEffects::showDamageNumbers()
{
    Node* scene = _battle.getStage();
    if (!_battle.getPlayerSkeleton() || !scene)
        return;
    const Vec2 reference = companionPoint();
    // The first number stands 50 below the companion, and each colour with tiles takes the next
    // line.
    float lineY = reference.y - kNumbersBelowCompanion;
    const Vec2 up(0, 1);
    for (auto& [colour, positions] : _tilePositions) {
        if (positions.empty())
            continue;
        std::vector<Vec2> sorted = positions;
        auto angleToUp = [&](Vec2 point) {
            // Rounding can push the cosine slightly past 1, for which acos has no result. A tile
            // straight below the companion gives the angle 0.
            const float cosine = std::clamp((reference - point).normalized().dot(up), -1.0f, 1.0f);
            return std::acos(cosine);
        };
        std::ranges::stable_sort(sorted, {}, angleToUp);
        // The middle one by angle stands for the whole colour, so a single stray tile hardly moves
        // the number. With an even count it is the upper of the two middle ones.
        const Vec2 middle = sorted[sorted.size() / 2];
        const float rise = middle.y - reference.y;
        // The number stands where the line from the companion to that tile crosses the text line.
        // With the companion at (100, 400), the tile at (200, 200) and the line at 350, x is 125.
        // A tile at the companion's own height would divide by zero, so its own x is used.
        const float x =
            std::abs(rise) > 0.0f ? reference.x + (middle.x - reference.x) * (lineY - reference.y) / rise : middle.x;
        FloatingNumber* number = FloatingNumber::create(EnumTranslators::E_GAME_TILE_Colour(colour),
                                                        "+" + std::to_string(_battle.getDamageFromTileType(colour)));
        if (number) {
            number->setPosition(x, lineY);
            scene->addChild(number, C_GAME_ZORDER_RUNE_EFFECT);
            number->startAnimation(kNumberDelaySeconds);
        }
        // Moves on even when the number could not be created, so the other colours keep their
        // lines.
        lineY -= kNumberLineStep;
    }
}

Vec2 BattleEffects::scenePositionOf(GameObject_Tile* tile) const
{
    const Node* layer = tile->getTileLayer();
    const Node* scene = _battle.getStage();
    // A tile whose layer hangs nowhere has no world position, so its own centre stands in.
    if (!scene || !layer || !layer->getParent())
        return tile->getCentre();
    // The layer's position counts in its parent's space, so the parent does the conversion.
    return scene->convertToNodeSpace(layer->getParent()->convertToWorldSpace(layer->getPosition()));
}

void BattleEffects::forgetTiles()
{
    // The colours stay in the map with empty lists, which showDamageNumbers skips without using up
    // a line.
    for (auto& [colour, positions] : _tilePositions)
        positions.clear();
}

void BattleEffects::pause()
{
    // Pausing a beam also stops the wait before its report, so no landing is reported meanwhile.
    for (const auto& beam : _beams)
        beam->pause();
}

void BattleEffects::resume()
{
    for (const auto& beam : _beams)
        beam->resume();
}

void BattleEffects::removeAll()
{
    for (const auto& effect : _jewelEffects) {
        effect->stopAllActions();
        effect->removeFromParent();
    }
    _jewelEffects.clear();
    for (const auto& beam : _beams) {
        // With the actions stopped, the callback at the end of the flight does not run, so beams
        // removed here are not reported as landed.
        beam->stopAllActions();
        beam->removeFromParent();
    }
    _beams.clear();
}

} // namespace game
