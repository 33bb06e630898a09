/*
 * Builds the map of one world: initGUI() creates a scroll layer with a single content node, and
 * the later steps fill that node and the level menu. Each step looks the world up again by
 * _worldType, and a world without a definition gives an empty map instead of a failure. The order
 * of the steps matters, because the scale decides the scroll height, the level buttons decide the
 * first view and the avatars' places, and the first view decides which music plays. Children of
 * the content node use unscaled map units, while the scroll layer's virtual position is scaled and
 * grows more negative as the view climbs.
 */
#include "map/Scene_Map.h"

#include "animations/Spine_Animation.h"
#include "animations/map/Spine_AnimationMap.h"
#include "core/CMain.h"
#include "core/device/PlatformUtils.h"
#include "core/sound/Manager_Sound.h"
#include "core/utils/Lookup.h"
#include "data/config/Rewards.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/social/Data_UserSocial.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/social/PlayerIcon.h"
#include "level/particles/Manager_Particle.h"
#include "map/rewards/DuvJewelAnimation.h"
#include "map/widgets/Button_MapGate.h"
#include "map/widgets/MapButton.h"
#include "map/widgets/MapChest.h"
#include "map/widgets/MapGate.h"
#include "map/widgets/MapParalax.h"
#include "rules/LogicManager.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/progress/Logic_MapChests.h"
#include "rules/prompts/Logic_NewWorldInfo.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr unsigned kMapSceneFlags = 0x5f;
constexpr E_SCENE_ELEMENTS_MASK kPlayedElementMask =
    E_SCENE_ELEMENTS_MASK::eLives | E_SCENE_ELEMENTS_MASK::eGold | E_SCENE_ELEMENTS_MASK::eDiamonds;

/// Room above the last part's bottom that the map can still be scrolled to.
constexpr float kTopMargin = 110.0f;

// Z-orders in the map content.
constexpr int kPartZ = 0;
constexpr int kDecorationZ = 2;
constexpr int kGateZ = 2;
constexpr int kLevelBatchZ = 3;
constexpr int kChestZ = 3;
constexpr int kFriendZ = 4;
constexpr int kParticleZ = 5;
// Ranks the gate buttons inside _levelMenu, where the level buttons are added without an explicit
// order; it is not compared with the z-orders of the map content above.
constexpr int kGateButtonZ = 2;

constexpr const char* kLevelSheet = "8888_Set_02.pvr.ccz";
constexpr float kLevelButtonScale = 0.7f;

/// Advanced at once, so that the map's decorations do not all start in step.
constexpr float kDecorationHeadStartSeconds = 1.5f;
constexpr int kDecorationTrack = 0;

/// Between an avatar and the level button that it stands beside.
constexpr float kAvatarGap = 15.0f;
constexpr float kFriendAvatarScale = 1.0f;

/// A new player's map is scrolled up by this share of its first chapter.
constexpr float kNewPlayerViewShare = 0.5f;

// How a crate stands at its level button: the offset is added to the button's position in map
// units, and key is what addChestBeside() searches for.
struct ChestPlace {
    E_CHEST_POSITION key{};
    Vec2 offset;
    float scale = 1.0f;
    bool mirrored = false;
};

// clang-format off
constexpr ChestPlace kChestPlaces[] = {
    // place                       from the button     scale  mirrored
    {E_CHEST_POSITION::eRight,     {30.0f, -15.0f},    1.0f,  false},
    {E_CHEST_POSITION::eDefault,   {30.0f, -15.0f},    1.0f,  false},
    {E_CHEST_POSITION::eLeft,      {-30.0f, -15.0f},   1.0f,  true},
    {E_CHEST_POSITION::eAbove,     {15.0f, 30.0f},     1.6f,  true},
};
// clang-format on

Data_UserStateData& userData()
{
    return *Data_UserState::getInstance()->getUserData();
}

MapMovementData& movementsOf(E_LEVEL_WORLD_TYPE world)
{
    return CMain::getInstance()->managerMapMovements->getMovementData(world);
}

/// A decoration that waits and shows itself at visible points, rather than playing in one place for ever.
bool isCustomLoop(const S_MAP_PART_ANIMATION& decoration)
{
    // The delay range counts only when it is ordered and its upper end is positive: 2 to 5 seconds
    // is a delay, while 0 to 0 or 5 to 2 is not. Below, an empty list of positions also makes a
    // custom loop, since its size is not 1.
    const bool delayed =
        decoration.minLoopAnimationDelay <= decoration.maxLoopAnimationDelay && decoration.maxLoopAnimationDelay > 0.0f;
    return delayed || decoration.positions.size() != 1 || decoration.randomAnimation;
}

void addParticle(Node* parent, E_PARTICLE_TYPE type, Vec2 position, float scale)
{
    ParticleSystem* particle = Manager_Particle::createParticleWithType(type);
    // A type that yields no particle system adds nothing, so callers need not check the type
    // first.
    if (!particle)
        return;
    particle->setPosition(position);
    particle->setScale(scale);
    particle->setPositionType(ParticleSystem::PositionType::eGrouped);
    parent->addChild(particle, kParticleZ);
}

} // namespace

Scene_Map* Scene_Map::create()
{
    return make<Scene_Map>();
}

Scene_Map::Scene_Map()
{
    _useDimLayer = true;
    _sceneFlags = kMapSceneFlags;
    _shopOrigin = E_SHOP_ORIGIN::eTopBarMap;
    // A new player keeps the inherited mask. initGUI() asks the same question and skips the
    // interface and the level buttons for that player.
    if (userData().wasGamePlayedBefore())
        _elementMask = kPlayedElementMask;
}

Scene_Map::~Scene_Map()
{
    // The container still holds a reference while each sprite leaves its parent, so no sprite is
    // destroyed during the loop.
    for (auto& [index, sprite] : _partSprites)
        sprite->removeFromParent();
    _partSprites.clear();
}

bool Scene_Map::init()
{
    if (!Scene_Basic::init())
        return false;
    CMain::getInstance()->gameKillProtectionCheck();
    return true;
}

void Scene_Map::initGUI()
{
    Scene_Basic::initGUI();
    saveLastPlayedWorld();
    const Data_Worlds* world = CMain::getInstance()->getWorldDefinition(_worldType);
    // Has to be set before addScrollLayer(), which uses it for both the content's scale and the
    // scrollable height. An unknown world keeps the default of 1.
    if (world)
        _mapScale = world->getMapScale();
    addScrollLayer();

    // The interface comes first because initMapButtons() uses _levelMenu and _playerIcon only if
    // they already exist. The first scroll comes last because it looks up a level button.
    if (userData().wasGamePlayedBefore()) {
        initUserInterface();
        initMapButtons();
        scrollToFirstPosition();
    } else {
        // The share is applied to the first entry of the height list: a first chapter 2000 high
        // starts the view at -1000. Without a world or heights the view starts at 0.
        const float firstHeight = world && !world->getArrWorldHeight().empty() ? world->getArrWorldHeight().front() : 0;
        _scrollLayer->setVirtualPosition({_scrollLayer->getVirtualPosition().x, -kNewPlayerViewShare * firstHeight},
                                         /*animated=*/false);
    }

    // Runs after the view has been placed, because it copies the scroll position that
    // playCurrentMapMusic() reads further down.
    initMapBasic();
    initMapGates();
    playCurrentMapMusic();
    CMain::getInstance()->initStore();
    PlatformUtils::initThirdPartySDK();
}

void Scene_Map::saveLastPlayedWorld()
{
    Data_UserStateData& data = userData();
    // Compared before the stored world is overwritten; afterwards the two would be equal and the
    // change of world would be lost. The write to disk is also skipped when nothing changed.
    _worldChanged = data.lastWorldPlayed != _worldType;
    if (_worldChanged) {
        data.lastWorldPlayed = _worldType;
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
    }
    if (_worldType != E_LEVEL_WORLD_TYPE::eMap)
        LogicManager::getInstance()->newWorldInfo->setWorldShown(_worldType);
}

void Scene_Map::addScrollLayer()
{
    _scrollLayer = ScrollZoomLayer::create(this);
    _mapContent = Node::create();
    // Most of a long map's parts, particles, gates and crates are culled in any frame.
    _mapContent->setKeepsUnculledChildren(true);
    _scrollLayer->setContentSize(getContentSize());
    _scrollLayer->setAnchorPoint(kAnchorBottomLeft);
    _scrollLayer->setPosition(Vec2());
    _scrollLayer->setIsActive(true);
    _scrollLayer->setBouncing(E_BOUNCING_MASK::eTop);
    _scrollLayer->setScrollDirection(E_SCROLL_DIRECTION::eVertical);
    _mapContent->setScale(_mapScale);

    float height = 0.0f;
    if (const Data_Worlds* world = CMain::getInstance()->getWorldDefinition(_worldType)) {
        const auto& parts = world->getArrMapParts();
        const float lastPart = parts.empty() ? 0.0f : parts.back()->getPartHeight();
        // The last part counts only with its lowest kTopMargin units. With a total of 5000, a last
        // part of 1000 and a scale of 0.5 the height is (5000 - 1000 + 110) * 0.5 = 2055. The
        // scale is included because the content node is drawn scaled. Without a world the height
        // stays 0.
        height = (world->getMapTotalHeight() - lastPart + kTopMargin) * _mapScale;
    }
    _scrollLayer->setVirtualSize({getContentSize().width, height});

    // The scene hands the touches to the layer itself.
    _scrollLayer->removeEventListeners();
    addChild(_scrollLayer);
    _scrollLayer->addChild(_mapContent);
}

// Centres the view on the level button that the movement data names as the start of the scroll, so
// the buttons must exist; without any the target is 0.
void Scene_Map::scrollToFirstPosition()
{
    const float height = _scrollLayer->getContentSize().height;
    const MapButton* button = levelButtonAt(movementsOf(_worldType).scrollFrom);
    float y = button ? height * 0.5f - button->getPositionY() * _mapScale : 0.0f;
    // The position at which the top of the map meets the top of the view. With a view of 1000 and
    // a map of 3000 it is -2000, so a button at 2800 with scale 1, which asks for 500 - 2800 =
    // -2300, gets -2000.
    const float lowest = height - _scrollLayer->getVirtualSize().height;
    y = std::max(y, lowest);
    _scrollLayer->setVirtualPosition({_scrollLayer->getVirtualPosition().x, y}, /*animated=*/false);
}

void Scene_Map::initMapBasic()
{
    // Negated to give the height of the view's lower edge above the map's bottom: a virtual
    // position of -2500 becomes 2500.
    _musicScrollPos = -_scrollLayer->getVirtualPosition().y;
    const Data_Worlds* world = CMain::getInstance()->getWorldDefinition(_worldType);
    if (!world) {
        // A world without a definition also counts as built, just with nothing in it.
        _mapBuilt = true;
        return;
    }
    // Becomes the key in _partSprites. It advances for each part, so a part whose sprite cannot be
    // created leaves a gap and does not shift the keys after it.
    unsigned index = 0;
    for (const RefPtr<Data_MapPart>& part : world->getArrMapParts())
        addMapPart(part, index++);
    for (const S_MAP_PART_ANIMATION& decoration : world->getArrMapAnimations())
        addDecoration(decoration);
    _mapBuilt = true;
}

void Scene_Map::addMapPart(Data_MapPart* part, unsigned index)
{
    const float bottom = part->getPartBottom();
    // Particle positions are relative to their part, so the part's bottom is added: y 50 in a part
    // that starts at 1200 lands at 1250.
    for (const S_MAP_PART_PARTICLE& particle : part->getArrParticles())
        addParticle(_mapContent, particle.type, {particle.posX, particle.posY + bottom}, particle.scale);

    // The sheet must be loaded before the sprite is asked for by its frame name. If there is still
    // no sprite, the part's particles are shown all the same.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(part->getFilePlist());
    if (Sprite* sprite = Sprite::createWithSpriteFrameName(part->getFilePng())) {
        sprite->setAnchorPoint(kAnchorBottomLeft);
        sprite->setPosition({0.0f, bottom});
        sprite->setTextureRect({0.0f, 0.0f, part->getPartWidth(), part->getPartHeight()});
        _mapContent->addChild(sprite, kPartZ);
        _partSprites[index] = sprite;
    }

    // Parallel worlds get one extra effect per part, centred on its lower edge; the main map gets
    // none.
    if (_worldType != E_LEVEL_WORLD_TYPE::eMap)
        addParticle(_mapContent, E_PARTICLE_TYPE::eParallelWorldsMap, {getContentSize().width * 0.5f, bottom}, 1.0f);
}

void Scene_Map::addDecoration(const S_MAP_PART_ANIMATION& decoration)
{
    // A kind without a skeleton of its own has nothing to show.
    Spine_Animation* animation =
        Spine_Animation::createAnimationWithType(decoration.type, E_MONSTER_SIZE::eMonsterSizeNormal);
    if (!animation)
        return;
    _mapContent->addChild(animation, kDecorationZ);
    animation->setScale(decoration.scale);

    auto* wandering = dynamic_cast<Spine_AnimationMap*>(animation);
    // Both conditions are needed: a decoration that asks for a custom loop but whose animation is
    // not a Spine_AnimationMap falls through and loops in place at its first position, or at the
    // origin if it has none.
    if (isCustomLoop(decoration) && wandering) {
        wandering->initCustomLoopAnimation(this, kDecorationTrack, E_SPINE_CLEANUP::eSpineCleanupAll, decoration);
        return;
    }
    animation->setPosition(decoration.positions.empty() ? Vec2() : decoration.positions.front());
    animation->playAnimation(kDecorationTrack, animation->getMapAnimation(), /*loop=*/true,
                             E_SPINE_CLEANUP::eSpineCleanupAll);
    animation->update(kDecorationHeadStartSeconds);
    // Only decorations that loop in place reach this point, so the wandering ones are not
    // registered with the culling here.
    if (auto* standing = dynamic_cast<Spine_AnimationCulled*>(animation))
        _culling.addStandingDecoration(standing);
}

// Can run again on a standing map: the old gates and their buttons leave their parents before the
// lists let go of them, otherwise the old nodes would stay on screen beside the new ones.
void Scene_Map::initMapGates()
{
    for (const RefPtr<MapGate>& gate : _mapGates)
        gate->removeFromParent();
    for (const RefPtr<Button_MapGate>& button : _gateButtons)
        button->removeFromParent();
    _mapGates.clear();
    _gateButtons.clear();
    // The new gates may be as many as the old ones.
    _culling.contentChanged();

    const Data_Worlds* world = CMain::getInstance()->getWorldDefinition(_worldType);
    if (!world)
        return;
    int number = 0;
    for (const RefPtr<Data_MapPart>& part : world->getArrMapGates()) {
        // The number is used up even when no gate results, so later gates keep theirs: if gate 1
        // cannot be created, the next one is still number 2.
        MapGate* gate = MapGate::createWithMapPart(part, number++, _worldType);
        if (!gate)
            continue;
        gate->setAnchorPoint(kAnchorBottomLeft);
        gate->setPosition({0.0f, part->getPartBottom()});
        _mapContent->addChild(gate, kGateZ);
        _mapGates.emplace_back(gate);

        // A button is made only for an open gate that leads to a world. Without a level menu the
        // gates are still shown, but get no buttons.
        if (gate->isClosed() || !gate->hasWorld() || !_levelMenu)
            continue;
        if (Button_MapGate* button = Button_MapGate::create(gate, this)) {
            _levelMenu->addChild(button, kGateButtonZ);
            _gateButtons.emplace_back(button);
        }
    }
}

// Walks the chapters and their levels in order, making a button for each level and placing any
// unopened crate beside it. It appends to _levelButtons without clearing it.
void Scene_Map::initMapButtons()
{
    _levelBatch = SpriteBatchNode::create(kLevelSheet);
    _levelBatch->setKeepsUnculledChildren(true);
    _mapContent->addChild(_levelBatch, kLevelBatchZ);
    const Data_Worlds* world = CMain::getInstance()->getWorldDefinition(_worldType);
    if (world) {
        const Logic_MapChests& chests = *LogicManager::getInstance()->mapChests;
        const Logic_MapChests::CratesByLevel& crates = chests.getMapCrates(_worldType);
        for (const RefPtr<Data_World>& chapter : world->getArrWorlds()) {
            for (const RefPtr<Data_Level>& level : chapter->getArrLevels()) {
                const int index = level->getLevel();
                const E_MAP_ITEM_STATE state = userData().getStateForLevel(_worldType, index, level->getWorld()).state;
                MapButton* button = MapButton::createWithLevel(
                    _levelBatch, level, state, std::bind_front(&Scene_Map::onButtonPressedMapButton, this));
                if (!button)
                    continue;
                button->setPosition({level->getMapPosX(), level->getMapPosY()});
                button->setScale(kLevelButtonScale);
                // The menu is optional; the button goes into _levelButtons either way, because the
                // avatars and the first scroll look up their places there.
                if (_levelMenu)
                    _levelMenu->addChild(button);
                _levelButtons.emplace_back(button);

                const auto crate = crates.find(index);
                // The crate table is keyed by level number. A missing entry, an empty one or a
                // crate that is already opened shows no chest.
                if (crate != crates.end() && crate->second &&
                    !chests.getIsCrateOpened(_worldType, crate->second->crateId))
                    addChestBeside(button, *crate->second);
            }
        }
    }
    // Both kinds of avatar are placed beside level buttons, so they follow once the list is
    // filled. The null event is fine, as the handler ignores its argument.
    addPlayerIcon();
    onUpdateFriendList(nullptr);
}

void Scene_Map::addChestBeside(MapButton* button, const S_CRATE& crate)
{
    MapChest* chest = MapChest::create(&crate);
    if (!chest)
        return;
    chest->updateWithState(E_MAP_CRATE_STATE::eClosed);
    // A position without a row of its own falls back to the first row. For a button at (100, 200),
    // eLeft gives (70, 185) mirrored, and eAbove gives (115, 230) mirrored at scale 1.6.
    const ChestPlace* place = findRow(kChestPlaces, crate.chestPosition);
    if (!place)
        place = &kChestPlaces[0];
    chest->setPosition(button->getPosition() + place->offset);
    chest->setScale(place->scale);
    if (place->mirrored)
        chest->mirror();
    _mapContent->addChild(chest, kChestZ);
    _mapChests.emplace_back(chest);
    // The button is told of its chest and the chest's state, while _mapChests holds the scene's
    // own reference to it.
    button->attachedChest = chest;
    button->attachedCrateState = E_MAP_CRATE_STATE::eClosed;
}

// Only positions an avatar that already exists. It stands to the left of its button: with the
// button at x 300 and an avatar 80 wide at scale 0.5, x is 300 - 40 - 15 = 245.
void Scene_Map::addPlayerIcon()
{
    const MapButton* button = levelButtonAt(movementsOf(_worldType).iconFrom);
    if (!_playerIcon || !button)
        return;
    const float width = _playerIcon->getContentSize().width * _playerIcon->getScale();
    _playerIcon->setPosition({button->getPositionX() - width - kAvatarGap, button->getPositionY()});
}

void Scene_Map::onUpdateFriendList(Notification*)
{
    for (const RefPtr<PlayerIcon>& icon : _friendIcons)
        icon->removeFromParent();
    _friendIcons.clear();
    // Checked after the old avatars are gone: without a content node there is nowhere to put new
    // ones, and the list simply stays empty.
    if (!_mapContent)
        return;

    const Data_UserStateFriends* friends = Data_UserState::getInstance()->getUserFriends();
    for (const auto& [level, result] : friends->getFriendProgressMap(_worldType)) {
        // The lookup clamps, so a friend whose level lies beyond the last button is shown at that
        // last button.
        const MapButton* button = levelButtonAt(level);
        if (!button || !result.first)
            continue;
        PlayerIcon* icon =
            PlayerIcon::createWithUserId(result.first->getUser().id, E_PLAYER_ICON_TYPE::eFramed, E_SIDE::eLeft);
        if (!icon)
            continue;
        icon->setScale(kFriendAvatarScale);
        const float width = icon->getContentSize().width * icon->getScale();
        // Friends stand to the right, opposite the player's avatar, so the two do not cover each
        // other at the same level.
        icon->setPosition({button->getPositionX() + width + kAvatarGap, button->getPositionY()});
        _mapContent->addChild(icon, kFriendZ);
        _friendIcons.emplace_back(icon);
    }
}

MapButton* Scene_Map::levelButtonAt(int index) const
{
    // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound. With 10 buttons, index 25 gives the last one and -1 the first.
    if (_levelButtons.empty())
        return nullptr;
    const int last = static_cast<int>(_levelButtons.size()) - 1;
    return _levelButtons[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void Scene_Map::playCurrentMapMusic()
{
    // The section is chosen at the middle of the view: a lower edge at 2000 and a view 1000 high
    // look up 2500.
    const float middle = _musicScrollPos + _scrollLayer->getContentSize().height * 0.5f;
    const int section = getVisibleWorld(middle);
    // Music that already plays for this section is left running instead of being started again;
    // above the last section the current music also stays.
    if (section < 0 || section == _musicSection)
        return;
    const Data_Worlds* world = CMain::getInstance()->getWorldDefinition(_worldType);
    if (!world || section >= static_cast<int>(world->getArrWorlds().size()))
        return;
    Manager_Sound::getInstance()->musicPlay(world->getArrWorlds()[static_cast<std::size_t>(section)]->getMusicMap());
    // Remembered only once the music has been started, so a call that returned early does not
    // block a later one.
    _musicSection = section;
}

std::string Scene_Map::getWorldNameID() const
{
    return {};
}

int Scene_Map::getVisibleWorld(float y) const
{
    const Data_Worlds* world = CMain::getInstance()->getWorldDefinition(_worldType);
    if (!world)
        return -1;
    const std::vector<float>& heights = world->getArrWorldHeight();
    // Takes the first height strictly above y, which relies on the list rising from the bottom up.
    // With heights 1000 and 2500, y 400 gives 0, y 1000 already gives 1, and y 2600 gives -1.
    const auto above = std::ranges::find_if(heights, [y](float height) { return height > y; });
    return above == heights.end() ? -1 : static_cast<int>(above - heights.begin());
}

} // namespace game
