#include "animations/Spine_Animation.h"
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "core/constants/GameConstants.h"
#include "core/constants/ZOrders.h"
#include "core/enums/SoundEnums.h"
#include "core/sound/Manager_Sound.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "data/config/JewelConfig.h"
#include "data/levels/Data_Encounter.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Random.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Director.h"
#include "gui/scenes/IControllerSceneObjects.h"
#include "level/battle/CharacterFSM.h"
#include "level/battle/EnemyFSM.h"
#include "level/battle/FearEffect.h"
#include "level/battle/IEncounterDelegate.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/effects/FloatingNumber.h"
#include "level/effects/JewelAttackEffect.h"
#include "level/effects/MotionStreakWithHeadAndTail.h"
#include "level/effects/RuneIconEffect.h"
#include "rules/jewels/Logic_Rerirav.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace game {

using namespace engine;

namespace {

/// The monster's reaction follows the heroine's attack after this long.
constexpr float kReactionDelaySeconds = 0.8f;
/// Out of 100: at most this draw makes the monster's reaction a heavy one.
constexpr float kChanceMax = 100.0f;

// How long after the end animation began the turn hears of it.
constexpr float kWonReportSeconds = 4.0f;
constexpr float kLostReportSeconds = 2.5f;

/// The runes of an attack flare up here, in shares of the screen.
constexpr Vec2 kRunePlace{0.5f, 0.8f};

// The companion, as shares of the heroine's box from her position: where beams land, where jewels leave.
constexpr Vec2 kCompanionShare{0.15f, 0.18f};
constexpr Vec2 kJewelOriginShare{0.18f, 0.1f};

// The beams.
constexpr float kBeamMinSegment = 1.0f;
constexpr float kBeamStroke = 40.0f;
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
constexpr float kTileBeamLingerSeconds = 0.3f;
constexpr float kTileBeamMaxBend = 40.0f;

// The jewels that join an attack.
constexpr float kJewelAngles[] = {-60, 20, -20, 60, 100, 140};
constexpr std::size_t kFewestJewelAngles = 3;
/// A jewel turned further than this flies to the far side.
constexpr float kFarJewelAngle = 80.0f;
constexpr float kJewelFirstSeconds = 1.0f;
/// The last jewel of an attack takes this much longer than the first.
constexpr float kJewelSpreadSeconds = 0.5f;

// The damage numbers over the heroine.
constexpr float kNumbersBelowCompanion = 50.0f;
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
    default: return isBetween(tile, ePinkBomb, eOrangeBomb);
    }
}

/// Goo, ice and stones let a tile's energy through; other objects keep it.
bool letsBeamThrough(E_GAME_OBJECT_TYPE object)
{
    using enum E_GAME_OBJECT_TYPE;
    return object == eNil || isBetween(object, eGoo1, eIce3) || isBetween(object, eStone1, eStone3);
}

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
    const float value = from + (to - from) * Random::unit() + add;
    return negate ? -value : value;
}

void Manager_Encounter::addAttackPlayerToQueue(const std::set<E_GAME_TILE>& colours)
{
    if (!_enemySkeleton)
        return;
    _playerQueue.push_back(
        {.colours = colours, .state = CharacterStateID::eCasting, .withMonsterReaction = true, .hold = false});
    const bool heavy = MathUtils::getRandomFloat(0.0f, kChanceMax) <= C_INGAME_BEHAVIOUR_PLAYER_POWER_ATTACK_CHANGE;
    _enemyQueue.push_back({.state = heavy ? EnemyStateID::eDamageHeavy : EnemyStateID::eDamage,
                           .tag = _enemySkeleton->getTag(),
                           .withPlayer = false,
                           .waitForPlayer = true});
    checkAnimQueue(/*force=*/false, E_MONSTER_SIDE::ePlayer);
}

void Manager_Encounter::addChargePlayerToQueue()
{
    if (!_enemySkeleton)
        return;
    _playerQueue.push_back({.state = CharacterStateID::eCharge});
    checkAnimQueue(/*force=*/false, E_MONSTER_SIDE::ePlayer);
}

void Manager_Encounter::scheduleThrowAnim()
{
    if (!_enemySkeleton)
        return;
    _enemyQueue.push_back({.state = EnemyStateID::eThrow, .tag = _enemySkeleton->getTag()});
    checkAnimQueue(/*force=*/true, E_MONSTER_SIDE::eEnemy);
}

void Manager_Encounter::checkAnimQueue(bool force, E_MONSTER_SIDE side)
{
    if (side == E_MONSTER_SIDE::ePlayer && (force || !_playerBusy))
        startNextPlayerAnimation();
    else if (side == E_MONSTER_SIDE::eEnemy && (force || !_enemyBusy))
        startNextEnemyAnimation();
}

void Manager_Encounter::startNextEnemyAnimation()
{
    if (_enemyQueue.empty()) {
        if (_enemySkeleton && _enemyMachine && !_enemyMachine->isInState(EnemyStateID::eIdle))
            enemyTransitionTo(EnemyStateID::eIdle);
        return;
    }
    const ENEMY_ANIM entry = _enemyQueue.front();
    if (entry.waitForPlayer)
        return;
    _enemyQueue.pop_front();
    if (isCurrentEnemyTag(entry.tag) && _enemyMachine && _enemyMachine->transitionTo(entry.state))
        _enemyBusy = true;
    if (entry.withPlayer && !_playerQueue.empty()) {
        const CHARACTER_ANIM player = _playerQueue.front();
        _playerQueue.pop_front();
        if (_playerMachine && _playerMachine->transitionTo(player.state))
            _playerBusy = true;
    }
    if (entry.state == EnemyStateID::eThrow) {
        if (_delegate && _enemySkeleton)
            _delegate->onEncounterThrowStarted(_enemySkeleton, _enemySkeleton->getThrowBone());
        _delayedEnemyQueue.clear();
    }
}

void Manager_Encounter::startNextPlayerAnimation()
{
    if (_playerQueue.empty()) {
        if (_playerMachine && !_playerMachine->isInState(CharacterStateID::eIdle))
            playerTransitionTo(CharacterStateID::eIdle);
        return;
    }
    const CHARACTER_ANIM entry = _playerQueue.front();
    if (entry.hold)
        return;
    _playerQueue.pop_front();
    // A state that refuses the animation is left alone, and must not keep the queue waiting for a report.
    if (_playerMachine && _playerMachine->transitionTo(entry.state))
        _playerBusy = true;
    showRunes(entry.colours);
    if (entry.withMonsterReaction && _enemySkeleton && !_enemyQueue.empty()) {
        _delayedEnemyQueue.push_back(_enemyQueue.front());
        _enemyQueue.pop_front();
        _enemyBusy = true;
        _enemySkeleton->runAction(Sequence::create(DelayTime::create(kReactionDelaySeconds),
                                                   CallFunc::create([this] { onEnemyDelayedAnimation(); })));
    }
}

void Manager_Encounter::showRunes(const std::set<E_GAME_TILE>& colours)
{
    if (!_scene)
        return;
    const Size screen = sceneSize();
    const Vec2 place(screen.width * kRunePlace.x, screen.height * kRunePlace.y);
    for (E_GAME_TILE colour : colours) {
        const std::string rune = EnumTranslators::E_GAME_TILE_Rune(colour);
        const std::string glow = EnumTranslators::E_GAME_TILE_RuneGlow(colour);
        if (rune.empty() || glow.empty())
            continue;
        if (RuneIconEffect* effect =
                RuneIconEffect::createWithIcon(rune, glow, place, EnumTranslators::E_GAME_TILE_RuneSound(colour)))
            _scene->addChild(effect, C_GAME_ZORDER_RUNE_EFFECT);
    }
}

void Manager_Encounter::onEnemyDelayedAnimation()
{
    if (_delayedEnemyQueue.empty())
        return;
    const ENEMY_ANIM entry = _delayedEnemyQueue.front();
    _delayedEnemyQueue.pop_front();
    const bool started = isCurrentEnemyTag(entry.tag) && _enemyMachine && _enemyMachine->transitionTo(entry.state);
    // A reaction that did not start will not report its end.
    if (!started)
        _enemyBusy = false;
}

void Manager_Encounter::onManagedCharacterEnded()
{
    _playerBusy = false;
    checkAnimQueue(/*force=*/true, E_MONSTER_SIDE::ePlayer);
}

void Manager_Encounter::onManagedEnemyEnded()
{
    _enemyBusy = false;
    checkAnimQueue(/*force=*/true, E_MONSTER_SIDE::eEnemy);
}

void Manager_Encounter::clearAnimations()
{
    const auto attack = std::ranges::find(_playerQueue, CharacterStateID::eCasting, &CHARACTER_ANIM::state);
    std::list<CHARACTER_ANIM> kept;
    if (attack != _playerQueue.end()) {
        kept.push_back(*attack);
        kept.back().hold = false;
    }
    _playerQueue = std::move(kept);
    _enemyQueue.clear();
    _delayedEnemyQueue.clear();
    _enemyBusy = false;
}

bool Manager_Encounter::isCurrentEnemyTag(int tag) const
{
    return _scene && _enemySkeleton && _scene->getChildByTag(tag) == _enemySkeleton.get();
}

void Manager_Encounter::playerTransitionTo(CharacterStateID id)
{
    if (_playerMachine)
        _playerMachine->transitionTo(id);
}

void Manager_Encounter::enemyTransitionTo(EnemyStateID id)
{
    if (_enemyMachine)
        _enemyMachine->transitionTo(id);
}

void Manager_Encounter::addAttackEnemyToQueue(bool power)
{
    if (!_enemySkeleton)
        return;
    playerTransitionTo(CharacterStateID::eFear);
    enemyTransitionTo(power ? EnemyStateID::eAttackHeavy : EnemyStateID::eAttack);
}

void Manager_Encounter::addBoringAnimationPlayerToQueue()
{
    playerTransitionTo(CharacterStateID::eBoring);
}

void Manager_Encounter::tutorialRaccoonWaves()
{
    playerTransitionTo(CharacterStateID::eWave);
}

void Manager_Encounter::spawnPlayer_WalkOnScreen()
{
    playerTransitionTo(CharacterStateID::eEntrance);
}

void Manager_Encounter::spawnPlayer_SpawnDuv()
{
    playerTransitionTo(CharacterStateID::eSpawn);
}

void Manager_Encounter::showEndGameAnimation(E_END_GAME_ANIMATION kind)
{
    using enum E_END_GAME_ANIMATION;
    if (kind == eWon || kind == eLost) {
        auto report = [this] {
            if (_delegate)
                _delegate->onEncounterDidFinishEndGameAnimation();
        };
        // Without the heroine's figure the screen keeps the time instead.
        Node* clock = _playerSkeleton ? static_cast<Node*>(_playerSkeleton.get()) : _scene;
        if (clock)
            clock->runAction(Sequence::create(DelayTime::create(kind == eWon ? kWonReportSeconds : kLostReportSeconds),
                                              CallFunc::create(report)));
        else
            report();
    }
    if (_endAnimationShown)
        return;
    _endAnimationShown = true;
    clearAnimations();
    playerTransitionTo(kind == eWon || kind == eBonus ? CharacterStateID::eWin : CharacterStateID::eLose);
    if (kind == eLost && _enemySkeleton)
        enemyTransitionTo(EnemyStateID::eWin);
}

void Manager_Encounter::showFear(bool strong)
{
    if (strong)
        Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eThunder);
    if (_fearEffect)
        _fearEffect->showFear(strong);
}

bool Manager_Encounter::addChargeTileAnim(GameObject_Tile* tile, GameObject_Tile* target)
{
    if (!tile)
        return false;
    const E_GAME_TILE type = tile->getTileType();
    _tilePositions[EnumTranslators::E_GAME_TILE_NoPowerBomb(type)].push_back(scenePositionOf(tile));
    if (!isBeamTile(type) || !letsBeamThrough(tile->getObjectType()))
        return false;
    if (target) {
        launchMotionStreakEffect_Tile(tile, scenePositionOf(target));
        return false;
    }
    launchMotionStreakEffect_Duv(tile, getCompanionPoint());
    return true;
}

Vec2 Manager_Encounter::getCompanionPoint() const
{
    return _playerSkeleton ? shareOfBox(*_playerSkeleton, kCompanionShare) : getWorldPosPlayer();
}

void Manager_Encounter::launchMotionStreakEffect_Duv(GameObject_Tile* tile, Vec2 target)
{
    const bool side = getDirection(_beamSide, _beamSideRun);
    const float flight = kDuvFlightMinSeconds + kDuvFlightSpreadSeconds * Random::unit();
    const float fade = kDuvBeamSeconds - flight;
    auto landed = [this] {
        if (_delegate)
            _delegate->onBeamEffectFinished();
    };
    if (!_scene) {
        landed();
        return;
    }
    const Vec2 from = scenePositionOf(tile);
    RefPtr<MotionStreakWithHeadAndTail> streak = MotionStreakWithHeadAndTail::createWithSpriteFrameName(
        fade, kBeamMinSegment, kBeamStroke, kWhite, EnumTranslators::E_GAME_TILE_BeamEffect(tile->getTileType()));
    if (!streak) {
        // The turn waits for the beam, so its time passes all the same.
        _scene->runAction(Sequence::create(DelayTime::create(flight + fade), CallFunc::create(landed)));
        return;
    }
    streak->setBlendFunc(kBlendPremultiplied);
    streak->setPosition(from);
    _scene->addChild(streak, C_GAME_ZORDER_PARTICLE_NORMAL);
    _beams.push_back(streak);

    const float rise = target.y - from.y;
    const float bend = side ? -1.0f : 1.0f;
    const float near = kDuvNearBend * rise + kDuvNearBendSpread * rise * Random::unit();
    const float far = kDuvFarBend * rise + kDuvFarBendSpread * rise * Random::unit();
    const BezierPath path{.control1 = {from.x + bend * near, from.y},
                          .control2 = {from.x + bend * far, from.y + kDuvFarHeight * rise},
                          .end = target};
    MotionStreakWithHeadAndTail* beam = streak;
    streak->runAction(Sequence::create(BezierTo::create(flight, path), DelayTime::create(fade),
                                       CallFunc::create([this, beam, landed] {
                                           removeStreak(beam);
                                           landed();
                                       })));
}

void Manager_Encounter::removeStreak(MotionStreakWithHeadAndTail* streak)
{
    const RefPtr<MotionStreakWithHeadAndTail> keep = streak;
    std::erase(_beams, keep);
    streak->removeFromParent();
}

void Manager_Encounter::launchMotionStreakEffect_Tile(GameObject_Tile* tile, Vec2 target)
{
    if (!_scene)
        return;
    const Vec2 from = scenePositionOf(tile);
    MotionStreakWithHeadAndTail* streak = MotionStreakWithHeadAndTail::createWithSpriteFrameName(
        kTileBeamFadeSeconds, kBeamMinSegment, kBeamStroke, kWhite,
        EnumTranslators::E_GAME_TILE_QuestBeamEffect(tile->getTileType()));
    if (!streak)
        return;
    const Vec2 sideways = (target - from).normalized().perpendicular();
    streak->setBlendFunc(kBlendPremultiplied);
    streak->setPosition(from);
    _scene->addChild(streak, C_GAME_ZORDER_PARTICLE_NORMAL);
    IControllerSceneObjects* sceneObjects = _sceneObjects;
    if (sceneObjects)
        sceneObjects->registerObjectForPause(streak);

    const Vec2 middle = from.lerp(target, 0.5f);
    const BezierPath path{.control1 = from,
                          .control2 =
                              middle + sideways * MathUtils::getRandomFloat(-kTileBeamMaxBend, kTileBeamMaxBend),
                          .end = target};
    streak->runAction(Sequence::create(BezierTo::create(kTileBeamFlightSeconds, path),
                                       DelayTime::create(kTileBeamLingerSeconds),
                                       CallFunc::createWithTarget([sceneObjects](Node* node) {
                                           if (sceneObjects)
                                               sceneObjects->unregisterObjectForPause(node);
                                           node->removeFromParent();
                                       })));
}

void Manager_Encounter::addChargeJewelsAnim(const std::set<E_GAME_TILE>& colours)
{
    if (!_playerSkeleton || !_currentEncounter || !_scene)
        return;
    const Vec2 origin = shareOfBox(*_playerSkeleton, kJewelOriginShare);
    const auto jewels = Logic_Rerirav::getJewelsForAttack(colours, _currentEncounter->getType());
    const std::size_t count = jewels.size();
    if (count == 0)
        return;
    const float step = count == 1 ? 0.0f : kJewelSpreadSeconds / static_cast<float>(count - 1);
    const std::size_t angleCount = std::max(kFewestJewelAngles, std::min(count, std::size(kJewelAngles)));
    std::vector<float> angles(std::begin(kJewelAngles), std::begin(kJewelAngles) + angleCount);
    std::shuffle(angles.begin(), angles.end(), Random::shared());

    for (std::size_t i = 0; i < count; ++i) {
        if (i >= _jewelEffects.size()) {
            JewelAttackEffect* effect = JewelAttackEffect::createJewelEffect(C_RERIRAV_JEWEL_GRAPHICS_NULL);
            if (!effect)
                return;
            _scene->addChild(effect, C_GAME_ZORDER_RUNE_EFFECT);
            _jewelEffects.emplace_back(effect);
        }
        JewelAttackEffect* effect = _jewelEffects[i];
        effect->changeJewel(jewels[i]->getJewelGraphics(Data_UserStateJewel::kCurrentLevel));
        // More jewels than angles start round the angles again.
        const float angle = angles[i % angles.size()];
        const int damage = static_cast<int>(getDamageFromJewel(jewels[i]->getJewelCFG().id));
        effect->animateWithFromAndRotation(origin, angle, kJewelFirstSeconds + static_cast<float>(i) * step,
                                           /*far=*/std::abs(angle) > kFarJewelAngle, damage);
    }
}

void Manager_Encounter::showTileDmgNumbers()
{
    if (!_playerSkeleton || !_scene)
        return;
    const Vec2 reference = getCompanionPoint();
    float lineY = reference.y - kNumbersBelowCompanion;
    const Vec2 up(0, 1);
    for (auto& [colour, positions] : _tilePositions) {
        if (positions.empty())
            continue;
        std::vector<Vec2> sorted = positions;
        auto angleToUp = [&](Vec2 point) {
            const float cosine = std::clamp((reference - point).normalized().dot(up), -1.0f, 1.0f);
            return std::acos(cosine);
        };
        std::ranges::stable_sort(sorted, {}, angleToUp);
        const Vec2 middle = sorted[sorted.size() / 2];
        const float rise = middle.y - reference.y;
        const float x =
            std::abs(rise) > 0.0f ? reference.x + (middle.x - reference.x) * (lineY - reference.y) / rise : middle.x;
        FloatingNumber* number = FloatingNumber::create(EnumTranslators::E_GAME_TILE_Colour(colour),
                                                        "+" + std::to_string(getDamageFromTileType(colour)));
        if (number) {
            number->setPosition(x, lineY);
            _scene->addChild(number, C_GAME_ZORDER_RUNE_EFFECT);
            number->startAnimation(kNumberDelaySeconds);
        }
        lineY -= kNumberLineStep;
    }
}

Vec2 Manager_Encounter::scenePositionOf(GameObject_Tile* tile) const
{
    const Node* layer = tile->getTileLayer();
    if (!_scene || !layer || !layer->getParent())
        return tile->getCentre();
    return _scene->convertToNodeSpace(layer->getParent()->convertToWorldSpace(layer->getPosition()));
}

Size Manager_Encounter::sceneSize() const
{
    const Size own = _scene ? _scene->getContentSize() : Size();
    return own.width > 0 && own.height > 0 ? own : Director::getInstance()->getWinSize();
}

} // namespace game
