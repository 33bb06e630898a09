#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/SkeletonEnums.h"
#include "core/enums/SoundEnums.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/base/Value.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Animate;
}

namespace game {

class Data_LevelDetail;
class Spine_Animation;
class Spine_Duv_Popup;
class Spine_InfoWinLooseGirl;
class Spine_ReriravEffects;
class Spine_Win_Events;
class Spine_WrenRaccoon;

/// One asset that waits to be loaded; its type tells which of the other fields count.
struct S_ASSET_CACHE {
    enum class Type { eSound = 1, eMusic = 2, eSpriteSheet = 3, eSkeleton = 4, eParticle = 5 };

    Type type = Type::eSound;
    /// The file of a music track, a sprite sheet or a particle definition.
    std::string name = {};
    E_SOUND_TYPE sound = E_SOUND_TYPE::eNil;
    E_SPINE_ANIMATION skeleton = E_SPINE_ANIMATION::eNil;
    std::function<void(Spine_Animation*)> callback = {};
    E_PARTICLE_TYPE particle = {};
};

/// Loads assets ahead of use: the common ones once behind the loading screen, a level's own around each level, and a
/// few shared skeletons when they are first asked for.
class CacheHelper : public engine::Singleton<CacheHelper> {
public:
    ~CacheHelper();

    // The common stage.
    /// Queues and announces it; false when that was done before.
    bool loadCommonStuff();
    /// Loads one item, then announces the progress or the end.
    void loadCommonStuffNextItem();

    // The level stage.
    /// For the level manager's current level.
    void load_InGameSpine();
    void unload_InGameSpine();
    /// The last monster when the index is past the end, and null when there is none.
    Spine_Animation* getEncounter(int index) const;

    // Shared skeletons that are made on first request.
    Spine_WrenRaccoon* getRaccoon();
    Spine_ReriravEffects* getJewelAnimations();
    Spine_Win_Events* getWinEventsAnimation();

    // Shared skeletons that are null until the common stage has made them.
    Spine_Duv_Popup* getDuvPopup() const { return _duvPopup; }
    Spine_InfoWinLooseGirl* getInfoWinLoose() const { return _infoWinLoose; }
    void setSpineAnimation_DuvPopup(Spine_Animation* animation);
    void setSpineAnimation_InfoWinLoose(Spine_Animation* animation);
    void setSpineAnimation_DuvInGame(Spine_Animation* animation);

    // The tiles' frame animations.
    void loadAnimations();
    /// From the frames "<name>0.png" on. A delay of 0 stands for frames / 60.
    void loadAnimation_One(const std::string& name, int frames, float delayPerUnit);
    /// A new action; it does nothing when no animation is registered under the name.
    engine::Animate* getAnimation(const std::string& name) const;

    /// Empty for a kind that is not loaded.
    const engine::ValueMap& getParticleDefinition(E_PARTICLE_TYPE type) const;

    // Sound effects.
    void loadSound_One(E_SOUND_TYPE type);
    void loadSound_One(const std::string& name);
    void unloadSound_One(E_SOUND_TYPE type);
    void unloadSound_One(const std::string& name);
    void loadInGameSounds(bool load);
    /// Asked before an effect plays. There is nothing to do: the audio engine loads what it lacks by itself.
    void checkSoundCache(const std::string& /*name*/) {}

    // Letting go.
    /// Everything but the particle definitions; the common stage can then run again.
    void purgeCache();
    void clearCashedAnimations();

private:
    friend Singleton;
    CacheHelper();

    void queueSounds();
    void queueMusic();
    void queueSkeletons();
    void queueSpriteSheets();
    void queueParticles();
    void loadItem(const S_ASSET_CACHE& item);
    void loadParticle(E_PARTICLE_TYPE type, const std::string& file);

    void loadMonsters(const Data_LevelDetail& level);
    void loadLevelSheets(const Data_LevelDetail& level);
    void loadSoundsOf(const Spine_Animation& animation);
    template <class Skeleton>
    Skeleton* getOrCreate(engine::RefPtr<Skeleton>& slot);

    std::vector<S_ASSET_CACHE> _queue;
    std::size_t _next = 0;
    std::vector<engine::RefPtr<Spine_Animation>> _encounters;
    std::vector<std::string> _levelSheets;
    engine::RefPtr<Spine_Duv_Popup> _duvPopup;
    engine::RefPtr<Spine_WrenRaccoon> _raccoon;
    engine::RefPtr<Spine_InfoWinLooseGirl> _infoWinLoose;
    engine::RefPtr<Spine_ReriravEffects> _jewelAnimations;
    engine::RefPtr<Spine_Win_Events> _winEvents;
    std::map<E_PARTICLE_TYPE, engine::ValueMap> _particleDefinitions;
    bool _animationsLoaded = false;
    bool _commonQueued = false;
};

} // namespace game
