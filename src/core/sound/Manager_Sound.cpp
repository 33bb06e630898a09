/*
 * Plays effects directly and moves the music between tracks, pause and stop through a volume fade.
 * A music request only records a fade direction and a target state; a scheduled tick then shifts
 * the level, and the end of the fade makes the target the current state and stops the tick.
 * Effects pass the sound switch and a repeat limit kept per base name, which a forced play skips.
 * While the music is off no new tick is scheduled, so switching it on settles the pending request
 * itself.
 */
#include "core/sound/Manager_Sound.h"

#include "core/CMain.h"
#include "core/sound/SoundFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace game {

using namespace engine;

namespace {

constexpr std::int64_t kMinRepeatMilliseconds = 500;
constexpr const char* kTickKey = "Manager_Sound";
constexpr float kTickSeconds = 1.0f / 60.0f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kSilent = 0.0f;
constexpr float kFullVolume = 1.0f;

AudioEngine& audio()
{
    return *AudioEngine::getInstance();
}

bool isMenuSound(E_SOUND_TYPE type)
{
    // Relies on the order of the enumerators: a type declared between these two counts as a menu
    // sound and so escapes the repeat limit.
    return isBetween(type, E_SOUND_TYPE::eButtonPress, E_SOUND_TYPE::eQuestItemLand);
}

} // namespace

unsigned Manager_Sound::soundPlay(E_SOUND_TYPE type, bool force, bool loop, float pitch)
{
    if (type == E_SOUND_TYPE::eNil)
        return kNoSound;
    return soundPlay(getSoundFile(type, /*withExtension=*/false), force || isMenuSound(type), loop, pitch);
}

unsigned Manager_Sound::soundPlay(const std::string& name, bool force, bool loop, float pitch)
{
    if (!_soundEnabled)
        return kNoSound;
    if (_effectCheck)
        _effectCheck(name);

    // A refused request leaves the stored time alone, so the wait runs from the last play that
    // went through: after one at 0 ms, a request at 400 is dropped and one at 500 plays. A forced
    // play is stored too and holds back later unforced ones.
    const std::int64_t now = Clock::nowMilliseconds();
    const auto lastPlay = _lastPlayTimes.find(name);
    if (!force && lastPlay != _lastPlayTimes.end() && now - lastPlay->second < kMinRepeatMilliseconds)
        return kNoSound;

    _lastPlayTimes[name] = now;
    return playSoundInternal(name, loop, pitch);
}

unsigned Manager_Sound::playSoundInternal(const std::string& name, bool loop, float pitch)
{
    return audio().playEffect(getSoundFile(name), loop, pitch, /*pan=*/0.0f, /*gain=*/kFullVolume);
}

void Manager_Sound::soundStop(unsigned id, bool)
{
    audio().stopEffect(id);
}

void Manager_Sound::soundPause(unsigned id)
{
    audio().pauseEffect(id);
}

void Manager_Sound::soundStopAll()
{
    audio().stopAllEffects();
}

void Manager_Sound::soundPauseAll()
{
    audio().pauseAllEffects();
}

void Manager_Sound::soundResumeAll()
{
    audio().resumeAllEffects();
}

void Manager_Sound::musicPlay(const std::string& track)
{
    playMusicInternal(track);
}

void Manager_Sound::playMusicInternal(const std::string& track)
{
    if (track == _currentTrack)
        return;
    _currentTrack = track;
    _musicFile = getMusicFile(track);
    // Makes the first fade-in step load the new file, which happens only after the old track has
    // gone silent. With a track playing at full volume, fadeOut runs first and then turns to
    // fading in, so the change takes about two seconds; otherwise the fade-in alone is enough.
    _trackStarted = false;
    startFade(_musicState == MusicState::ePlaying ? Fade::eOut : Fade::eIn, MusicState::ePlaying);
}

void Manager_Sound::musicPause()
{
    if (_musicState == MusicState::ePlaying || _targetState == MusicState::ePlaying)
        startFade(Fade::eOut, MusicState::ePaused);
}

void Manager_Sound::musicResume()
{
    // Also accepts a pause whose fade-out is still running and turns it round from the level
    // reached: at 0.4, full volume returns after about 0.6 seconds.
    if (_musicState != MusicState::ePaused && _targetState != MusicState::ePaused)
        return;
    audio().resumeBackgroundMusic();
    startFade(Fade::eIn, MusicState::ePlaying);
}

void Manager_Sound::musicStop()
{
    const bool hasTrack = _musicState == MusicState::ePlaying || _musicState == MusicState::ePaused;
    if (!hasTrack || _targetState == MusicState::eStopped)
        return;
    // Without this, asking for the same track after the stop would be taken as no change and
    // ignored.
    _currentTrack.clear();
    startFade(Fade::eOut, MusicState::eStopped);
}

void Manager_Sound::setMusicEnabled(bool on, bool save)
{
    _musicEnabled = on;
    // Has to come before the volume call below, which reads the level that a skipped fade sets.
    if (on)
        skipPendingFade();
    audio().setBackgroundMusicVolume(getWantedMusicVolume());
    if (on && !_musicFile.empty())
        restartTrack();
    else
        audio().stopBackgroundMusic();

    if (save)
        CMain::getInstance()->saveUserConfig();
}

void Manager_Sound::setSoundEnabled(bool on, bool save)
{
    _soundEnabled = on;
    audio().setEffectsVolume(on ? kFullVolume : kSilent);
    if (!on)
        soundStopAll();

    if (save)
        CMain::getInstance()->saveUserConfig();
}

std::string Manager_Sound::getSoundFile(E_SOUND_TYPE type, bool withExtension)
{
    const std::string name(getSoundBaseName(type));
    // An empty name stays empty instead of becoming a bare ".ogg".
    return withExtension && !name.empty() ? getSoundFile(name) : name;
}

std::string Manager_Sound::getSoundFile(const std::string& name)
{
    return name + ".ogg";
}

std::string Manager_Sound::getMusicFile(const std::string& name)
{
    return name + ".mp3";
}

void Manager_Sound::scheduleTickIfNeeded()
{
    if (!_musicEnabled || _tickScheduled)
        return;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->unscheduleAll(this);
    scheduler->schedule([this](float dt) { onUpdate(dt); }, this, kTickSeconds, kTickKey);
    _tickScheduled = true;
}

void Manager_Sound::unscheduleTickIfNeeded()
{
    if (std::exchange(_tickScheduled, false))
        Director::getInstance()->getScheduler()->unschedule(this, kTickKey);
}

void Manager_Sound::onUpdate(float dt)
{
    // The level moves by the share of a fade that has passed, about 0.017 for a tick of 1/60
    // second, so the length of a fade doesn't depend on the tick rate.
    if (_fade == Fade::eOut)
        fadeOut(dt / kFadeSeconds);
    else if (_fade == Fade::eIn)
        fadeIn(dt / kFadeSeconds);

    if (audio().getBackgroundMusicVolume() != getWantedMusicVolume())
        audio().setBackgroundMusicVolume(getWantedMusicVolume());
    if (_fade == Fade::eNone)
        unscheduleTickIfNeeded();
}

void Manager_Sound::startFade(Fade direction, MusicState target)
{
    _fade = direction;
    _targetState = target;
    scheduleTickIfNeeded();
}

void Manager_Sound::fadeOut(float amount)
{
    _fadeLevel -= amount;
    if (_fadeLevel > kSilent)
        return;
    _fadeLevel = kSilent;

    if (_targetState == MusicState::ePlaying) {
        _fade = Fade::eIn;
        return;
    }
    if (_targetState == MusicState::ePaused)
        audio().pauseBackgroundMusic();
    else
        audio().stopBackgroundMusic();
    finishTransition();
}

void Manager_Sound::fadeIn(float amount)
{
    if (!std::exchange(_trackStarted, true))
        restartTrack();

    _fadeLevel += amount;
    if (_fadeLevel < kFullVolume)
        return;
    _fadeLevel = kFullVolume;
    finishTransition();
}

void Manager_Sound::finishTransition()
{
    _musicState = _targetState;
    _fade = Fade::eNone;
}

// No tick starts while the music is off, so a change asked for in that time would never be carried out.
void Manager_Sound::skipPendingFade()
{
    if (_fade == Fade::eNone || _tickScheduled)
        return;
    _fadeLevel = _targetState == MusicState::ePlaying ? kFullVolume : kSilent;
    // The caller starts the track itself, so a later fade-in must not start it again.
    _trackStarted = true;
    finishTransition();
}

void Manager_Sound::restartTrack()
{
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic(_musicFile, /*loop=*/true);
}

float Manager_Sound::getWantedMusicVolume() const
{
    return _musicEnabled ? _fadeLevel : kSilent;
}

} // namespace game
