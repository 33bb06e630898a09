#pragma once

#include "core/enums/SoundEnums.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace game {

/// The one place through which the game makes sound: short effects, and one looping music track that changes with a
/// one-second fade. It also holds the player's music and sound switches.
class Manager_Sound final : public engine::Ref, public engine::Singleton<Manager_Sound> {
public:
    /// The id of an effect that was not played.
    static constexpr unsigned kNoSound = 0;

    // Effects. Unless forced, an effect is not restarted within half a second; menu sounds are always forced.
    unsigned soundPlay(E_SOUND_TYPE type, bool force = false, bool loop = false, float pitch = 1.0f);
    unsigned soundPlay(const std::string& name, bool force = false, bool loop = false, float pitch = 1.0f);
    /// Plays whatever the switch says and however recently the effect was heard.
    unsigned playSoundInternal(const std::string& name, bool loop, float pitch);
    /// Asked with the effect's name before each effect plays; the start-up installs the asset cache's check.
    void setEffectCheck(std::function<void(const std::string&)> check) { _effectCheck = std::move(check); }
    /// Stops at once even when asked to fade; see Manager_Performance::effectFade.
    void soundStop(unsigned id, bool fade = false);
    void soundPause(unsigned id);
    void soundStopAll();
    void soundPauseAll();
    void soundResumeAll();

    // Music.
    void musicPlay(const std::string& track);
    void musicPause();
    void musicResume();
    void musicStop();

    // The player's switches.
    void setMusicEnabled(bool on, bool save);
    void setSoundEnabled(bool on, bool save);
    bool isMusicEnabled() const { return _musicEnabled; }
    bool isSoundEnabled() const { return _soundEnabled; }

    // File names. A type without a sound has an empty name.
    static std::string getSoundFile(E_SOUND_TYPE type, bool withExtension);
    static std::string getSoundFile(const std::string& name);
    static std::string getMusicFile(const std::string& name);

    // The tick that carries out the music's fades; it runs only while one is under way.
    void scheduleTickIfNeeded();
    void unscheduleTickIfNeeded();
    void onUpdate(float dt);

private:
    enum class MusicState { eNone, eStopped, ePlaying, ePaused };
    enum class Fade { eNone, eIn, eOut };

    void playMusicInternal(const std::string& track);
    void startFade(Fade direction, MusicState target);
    void fadeOut(float amount);
    void fadeIn(float amount);
    void finishTransition();
    void skipPendingFade();
    void restartTrack();
    float getWantedMusicVolume() const;

    bool _tickScheduled = false;
    bool _musicEnabled = false;
    bool _soundEnabled = false;
    bool _trackStarted = false;
    MusicState _musicState = MusicState::eNone;
    MusicState _targetState = MusicState::eNone;
    /// eNone once the target state is reached.
    Fade _fade = Fade::eNone;
    float _fadeLevel = 0.0f;
    /// The file of the track that plays or is about to; it outlives a stop.
    std::string _musicFile;
    /// Empty after a stop.
    std::string _currentTrack;
    /// Milliseconds since the epoch, by the effect's base name.
    std::map<std::string, std::int64_t> _lastPlayTimes;
    std::function<void(const std::string&)> _effectCheck;
};

} // namespace game
