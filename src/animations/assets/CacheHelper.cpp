/*
 * Loads sounds, music, skeletons, sprite sheets and particle definitions ahead of their use, and
 * lets them go again. loadCommonStuff() only fills a queue; each call of loadCommonStuffNextItem()
 * then loads one item and reports progress, so the caller can spread the work over time. Around a
 * level, load_InGameSpine() and unload_InGameSpine() form a pair that shares _encounters and
 * _levelSheets. Modes in Manager_Performance decide whether level sounds and the power tile sheet
 * come with the common items or with a level, and whether they go after it.
 */
#include "animations/assets/CacheHelper.h"

#include "animations/effects/EffectSkeletons.h"
#include "animations/heroine/Spine_Duv_Popup.h"
#include "animations/heroine/Spine_InfoWinLooseGirl.h"
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "core/CMain.h"
#include "core/Manager_Performance.h"
#include "core/constants/AssetNames.h"
#include "core/events/NotificationHelper.h"
#include "core/sound/Manager_Sound.h"
#include "core/translators/EnumTranslators.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/actions/Animate.h"
#include "engine/actions/AnimationCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFontCache.h"
#include "rules/PlayedLevel.h"

#include <algorithm>
#include <ranges>

namespace game {

using namespace engine;

namespace {

using AssetType = S_ASSET_CACHE::Type;

/// The block of numbers set aside for level sounds; the last few have no file yet.
constexpr int kLevelSoundCount = 70;

constexpr const char* kCommonSheets[] = {
    "8888_Set_01.plist", "8888_Set_02.plist", "8888_Set_03.plist", "Gates.plist", "JewelIcons.plist", "Menu.plist",
};
constexpr const char* kPowerTileSheet = "TilesPower.plist";

constexpr float kFrameDelayUnits = 1.0f / 30.0f;
constexpr float kFramesPerSecond = 60.0f;

/// `first`, `last` and every number between them.
template <class Enum>
auto valuesBetween(Enum first, Enum last)
{
    // iota() stops before its bound, hence the + 1: ends of 3 and 5 give 3, 4 and 5. Numbers
    // without an enumerator are passed on too, and the last must not lie below the first.
    return std::views::iota(toInt(first), toInt(last) + 1) |
           std::views::transform([](int value) { return static_cast<Enum>(value); });
}

auto levelSounds()
{
    constexpr E_SOUND_TYPE kFirst = E_SOUND_TYPE::eDreamSaved;
    // Both ends count, so 70 numbers end 69 after the first. A number without a file is skipped by
    // loadSound_One(), which tests for an empty name.
    return valuesBetween(kFirst, static_cast<E_SOUND_TYPE>(toInt(kFirst) + kLevelSoundCount - 1));
}

const Manager_Performance& performance()
{
    return *Manager_Performance::getInstance();
}

// The two modes part ways in unload_InGameSpine(): what is loaded for every level is dropped after
// it, while what came with the first level stays for the next ones.
bool loadsBeforeLevel(E_GAME_CACHE_TYPE mode)
{
    return mode == E_GAME_CACHE_TYPE::eOnFirstLevel || mode == E_GAME_CACHE_TYPE::eOnEveryLevel;
}

} // namespace

CacheHelper::CacheHelper() = default;

CacheHelper::~CacheHelper()
{
    clearCashedAnimations();
}

bool CacheHelper::loadCommonStuff()
{
    // Holds from the first call until purgeCache(), so the items are not queued twice.
    if (_commonQueued)
        return false;

    queueSounds();
    queueMusic();
    queueSkeletons();
    queueSpriteSheets();
    queueParticles();

    _next = 0;
    NotificationHelper::getInstance()->onCacheHelper_Start();
    NotificationHelper::getInstance()->onCacheHelper_Update(0.0f);
    _commonQueued = true;
    return true;
}

void CacheHelper::queueSounds()
{
    for (E_SOUND_TYPE sound : valuesBetween(E_SOUND_TYPE::eButtonPress, E_SOUND_TYPE::eDiamondGain))
        _queue.push_back({.type = AssetType::eSound, .sound = sound});
    // In the modes that loadsBeforeLevel() accepts, these sounds wait for load_InGameSpine().
    if (performance().levelSoundsMode != E_GAME_CACHE_TYPE::eOnStartApp)
        return;
    for (E_SOUND_TYPE sound : levelSounds())
        _queue.push_back({.type = AssetType::eSound, .sound = sound});
}

void CacheHelper::queueMusic()
{
    const Data_Worlds* map = CMain::getInstance()->getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap);
    if (!map)
        return;
    for (const Data_World* world : map->getArrWorlds())
        _queue.push_back({AssetType::eMusic, Manager_Sound::getMusicFile(world->getMusicMap())});
}

void CacheHelper::queueSkeletons()
{
    // Binds the setter to this object, so that loadItem() can hand over the figure without knowing
    // which slot it belongs in. The figure itself is not made until its turn in the queue.
    const auto queue = [this](E_SPINE_ANIMATION kind, void (CacheHelper::*keep)(Spine_Animation*)) {
        _queue.push_back({.type = AssetType::eSkeleton, .skeleton = kind, .callback = std::bind_front(keep, this)});
    };
    queue(Spine_Duv_Popup::kType, &CacheHelper::setSpineAnimation_DuvPopup);
    queue(Spine_InfoWinLooseGirl::kType, &CacheHelper::setSpineAnimation_InfoWinLoose);
    // Without this preload, getRaccoon() makes the figure on first use.
    if (performance().preloadCompanionAnimation)
        queue(Spine_WrenRaccoon::kType, &CacheHelper::setSpineAnimation_DuvInGame);
}

void CacheHelper::queueSpriteSheets()
{
    for (const char* sheet : kCommonSheets)
        _queue.push_back({AssetType::eSpriteSheet, sheet});
    if (performance().powerTileSheetMode == E_GAME_CACHE_TYPE::eOnStartApp)
        _queue.push_back({AssetType::eSpriteSheet, kPowerTileSheet});
}

void CacheHelper::queueParticles()
{
    // purgeCache() keeps the definitions, so a later start need not read them again.
    if (!_particleDefinitions.empty())
        return;
    for (E_PARTICLE_TYPE kind : valuesBetween(E_PARTICLE_TYPE::eMagicBox, E_PARTICLE_TYPE::eParallelWorldsScene)) {
        _queue.push_back(
            {.type = AssetType::eParticle, .name = EnumTranslators::E_PARTICLE_TYPE_File(kind), .particle = kind});
    }
}

// With four items queued, the first three calls report 0.25, 0.5 and 0.75, and the fourth reports
// the end instead of 1. Clearing the queue leaves _next beyond its size, so a further call loads
// nothing and reports the end again; loadCommonStuff() sets _next back to 0.
void CacheHelper::loadCommonStuffNextItem()
{
    if (_next < _queue.size())
        loadItem(_queue[_next++]);

    NotificationHelper* events = NotificationHelper::getInstance();
    if (_next < _queue.size()) {
        events->onCacheHelper_Update(static_cast<float>(_next) / static_cast<float>(_queue.size()));
    } else {
        _queue.clear();
        events->onCacheHelper_End();
    }
}

void CacheHelper::loadItem(const S_ASSET_CACHE& item)
{
    Manager_Sound* sound = Manager_Sound::getInstance();
    switch (item.type) {
    case AssetType::eSound:
        loadSound_One(item.sound);
        // Hands the manager its own current setting again after the preload, without saving it, as
        // the music case does.
        sound->setSoundEnabled(sound->isSoundEnabled(), /*save=*/false);
        break;
    case AssetType::eMusic:
        AudioEngine::getInstance()->preloadBackgroundMusic(item.name);
        sound->setMusicEnabled(sound->isMusicEnabled(), /*save=*/false);
        break;
    case AssetType::eSpriteSheet: SpriteFrameCache::getInstance()->addSpriteFramesWithFile(item.name); break;
    case AssetType::eSkeleton: {
        Spine_Animation* animation = Spine_Animation::createAnimationWithType(item.skeleton);
        // There is no null test, because the kinds from queueSkeletons() have rows in the
        // catalogue. A kind added there needs one too.
        loadSoundsOf(*animation);
        item.callback(animation);
        break;
    }
    case AssetType::eParticle: loadParticle(item.particle, item.name); break;
    }
}

void CacheHelper::loadParticle(E_PARTICLE_TYPE type, const std::string& file)
{
    // A file that cannot be read or is empty leaves no entry, and getParticleDefinition() then
    // answers with its empty map.
    if (auto definition = PropertyList::readAsset(file); definition && !definition->empty())
        _particleDefinitions[type] = std::move(*definition);
}

const ValueMap& CacheHelper::getParticleDefinition(E_PARTICLE_TYPE type) const
{
    static const ValueMap kNone;
    const auto found = _particleDefinitions.find(type);
    return found == _particleDefinitions.end() ? kNone : found->second;
}

void CacheHelper::load_InGameSpine()
{
    if (loadsBeforeLevel(performance().levelSoundsMode))
        loadInGameSounds(/*load=*/true);
    if (const Data_LevelDetail* level = playedLevel().getCurrentLevelDetail()) {
        loadMonsters(*level);
        loadLevelSheets(*level);
    }
    if (loadsBeforeLevel(performance().powerTileSheetMode))
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPowerTileSheet);
    // Comes last because it looks its pictures up in the sprite frame cache, which the sheets
    // above help to fill.
    loadAnimations();
}

// Fills _encounters in the level's order, leaving out encounters without a figure. Three
// encounters with an infinite last one give four figures, the fourth being a second instance of
// the third's kind.
void CacheHelper::loadMonsters(const Data_LevelDetail& level)
{
    const auto keep = [this](const Data_Encounter& encounter) {
        if (auto* monster =
                Spine_Animation::createAnimationWithEncounter(encounter.getType(), encounter.getMonsterSize())) {
            _encounters.push_back(monster);
            loadSoundsOf(*monster);
        }
    };
    for (const Data_Encounter* encounter : level.encounters)
        keep(*encounter);

    // A monster that keeps coming back needs a double, to walk in while the beaten one walks out.
    if (level.getInfiniteLastEncounter() && !level.encounters.empty())
        keep(*level.encounters.back());
}

void CacheHelper::loadLevelSheets(const Data_LevelDetail& level)
{
    const Data_Worlds* map = CMain::getInstance()->getWorldDefinition(level.getWorldType());
    const Data_World* world = map ? map->getWorldWithID(level.getWorld()) : nullptr;
    // Remembered so that unload_InGameSpine() removes the same sheets without asking for the level
    // again. A world that is not found gives an empty list.
    _levelSheets = world ? world->getrArrCache() : std::vector<std::string>();
    for (const std::string& sheet : _levelSheets)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

void CacheHelper::unload_InGameSpine()
{
    if (performance().levelSoundsMode == E_GAME_CACHE_TYPE::eOnEveryLevel)
        loadInGameSounds(/*load=*/false);

    // The sound names are read from the figures, so this must precede the clear() below.
    for (const Spine_Animation* monster : _encounters) {
        for (const auto& [kind, sound] : monster->getSoundMap())
            unloadSound_One(sound);
    }
    _encounters.clear();

    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const std::string& sheet : _levelSheets)
        frames->removeSpriteFramesFromFile(sheet);
    _levelSheets.clear();
    if (performance().powerTileSheetMode == E_GAME_CACHE_TYPE::eOnEveryLevel)
        frames->removeSpriteFramesFromFile(kPowerTileSheet);
}

// An index past the end gives the last figure: with four figures, 6 is cut to 3. A negative index
// becomes a huge unsigned number and is cut the same way.
Spine_Animation* CacheHelper::getEncounter(int index) const
{
    if (_encounters.empty())
        return nullptr;
    return _encounters[std::min(static_cast<std::size_t>(index), _encounters.size() - 1)];
}

// The slot is a reference to the member, so the figure made on first use is kept there and later
// calls return the same one. The class must have a row in the catalogue, since the new figure is
// used at once.
template <class Skeleton>
Skeleton* CacheHelper::getOrCreate(RefPtr<Skeleton>& slot)
{
    if (!slot) {
        slot = Spine_Animation::create<Skeleton>();
        loadSoundsOf(*slot);
    }
    return slot;
}

Spine_WrenRaccoon* CacheHelper::getRaccoon()
{
    return getOrCreate(_raccoon);
}

Spine_ReriravEffects* CacheHelper::getJewelAnimations()
{
    return getOrCreate(_jewelAnimations);
}

Spine_Win_Events* CacheHelper::getWinEventsAnimation()
{
    return getOrCreate(_winEvents);
}

// The setters share the base-class parameter so that queueSkeletons() can bind each of them. A
// figure of another class makes dynamic_cast give null, which leaves the slot empty.
void CacheHelper::setSpineAnimation_DuvPopup(Spine_Animation* animation)
{
    _duvPopup = dynamic_cast<Spine_Duv_Popup*>(animation);
}

void CacheHelper::setSpineAnimation_InfoWinLoose(Spine_Animation* animation)
{
    _infoWinLoose = dynamic_cast<Spine_InfoWinLooseGirl*>(animation);
}

void CacheHelper::setSpineAnimation_DuvInGame(Spine_Animation* animation)
{
    _raccoon = dynamic_cast<Spine_WrenRaccoon*>(animation);
}

void CacheHelper::loadAnimations()
{
    // purgeCache() resets the flag, because it also empties the animation cache.
    if (_animationsLoaded)
        return;

    const struct {
        const std::string& name;
        int frames;
        float delayPerUnit;
    } kTileEffects[] = {
        {C_ANIMATION_KEY_TILE_SMOKE, 21, 0.7f},       {C_ANIMATION_KEY_TILE_POWER_BLUE, 42, 1.0833334f},
        {C_ANIMATION_KEY_TILE_POWER_GREEN, 30, 0.5f}, {C_ANIMATION_KEY_TILE_POWER_PURPLE, 23, 0.76666665f},
        {C_ANIMATION_KEY_TILE_POWER_RED, 30, 0.5f},   {C_ANIMATION_KEY_TILE_POWER_YELLOW, 41, 1.0f},
    };
    for (const auto& effect : kTileEffects)
        loadAnimation_One(effect.name, effect.frames, effect.delayPerUnit);
    _animationsLoaded = true;
}

void CacheHelper::loadAnimation_One(const std::string& name, int frames, float delayPerUnit)
{
    std::vector<AnimationFrame> pictures;
    for (int index = 0; index < frames; ++index) {
        // Picture numbers start at 0, so 21 frames end with number 20.
        SpriteFrame* picture = SpriteFrameCache::getInstance()->findPicture(format("%s%d.png", name.c_str(), index));
        pictures.push_back({picture, kFrameDelayUnits});
    }
    // Zero asks for a default: 30 frames give 30 / 60 = 0.5, the value that the green and red rows
    // state outright.
    if (delayPerUnit == 0.0f)
        delayPerUnit = static_cast<float>(frames) / kFramesPerSecond;
    AnimationCache::getInstance()->addAnimation(Animation::create(std::move(pictures), delayPerUnit), name);
}

Animate* CacheHelper::getAnimation(const std::string& name) const
{
    return Animate::create(AnimationCache::getInstance()->getAnimation(name));
}

void CacheHelper::loadSound_One(E_SOUND_TYPE type)
{
    if (const std::string file = Manager_Sound::getSoundFile(type, /*withExtension=*/true); !file.empty())
        AudioEngine::getInstance()->preloadEffect(file);
}

void CacheHelper::loadSound_One(const std::string& name)
{
    AudioEngine::getInstance()->preloadEffect(Manager_Sound::getSoundFile(name));
}

// Derives the file name just as loadSound_One() does, so that the effect unloaded is the one that
// was preloaded.
void CacheHelper::unloadSound_One(E_SOUND_TYPE type)
{
    if (const std::string file = Manager_Sound::getSoundFile(type, /*withExtension=*/true); !file.empty())
        AudioEngine::getInstance()->unloadEffect(file);
}

void CacheHelper::unloadSound_One(const std::string& name)
{
    AudioEngine::getInstance()->unloadEffect(Manager_Sound::getSoundFile(name));
}

void CacheHelper::loadInGameSounds(bool load)
{
    for (E_SOUND_TYPE sound : levelSounds()) {
        if (load)
            loadSound_One(sound);
        else
            unloadSound_One(sound);
    }
}

void CacheHelper::loadSoundsOf(const Spine_Animation& animation)
{
    for (const auto& [kind, sound] : animation.getSoundMap())
        loadSound_One(sound);
}

// Releases the held figures before the sprite frames, textures and fonts are removed. Both flags
// are cleared at the end so that loadCommonStuff() and loadAnimations() do their work again;
// otherwise they would return early and leave the emptied caches unfilled.
void CacheHelper::purgeCache()
{
    unload_InGameSpine();
    clearCashedAnimations();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    BitmapFontCache::getInstance()->removeAllFonts();
    AnimationCache::getInstance()->removeAllAnimations();
    _animationsLoaded = false;
    _commonQueued = false;
}

void CacheHelper::clearCashedAnimations()
{
    // Dropping a reference destroys the figure unless something else still holds it. getOrCreate()
    // makes _raccoon, _jewelAnimations and _winEvents again on request, while _duvPopup and
    // _infoWinLoose are refilled through the queue.
    _raccoon.reset();
    _infoWinLoose.reset();
    _jewelAnimations.reset();
    _duvPopup.reset();
    _winEvents.reset();
}

} // namespace game
