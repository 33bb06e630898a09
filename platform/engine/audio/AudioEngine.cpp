/*
 * Guards one AudioBackend with a mutex and puts file lookup, range checks and problem reports in
 * front of it. Public methods take the lock, except preloadBackgroundMusic(), which touches no
 * member; the private ones expect it to be held, since the mutex is not recursive. The backend is
 * opened at the first call that needs it, and the volumes are kept here so that a later backend
 * starts with them.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/MixerBackend.h"
#include "engine/io/AssetProblems.h"
#include "engine/io/FileUtils.h"

#include <algorithm>

namespace engine {
namespace {

// The lower bound also keeps the pitch above zero, which matters because the mixer backend divides
// by it. At 0.25 an effect lasts four times as long, at 4 a quarter.
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4.0f;
constexpr const char* kUndecodable = "the sound cannot be decoded";

float clampVolume(float volume)
{
    return std::clamp(volume, 0.0f, 1.0f);
}

/// Hands the file's full path to `open` and gives that path, or an empty text after reporting a failure.
std::string openSound(const std::string& file, auto open)
{
    const FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(file);
    if (!files->isFileExist(file))
        AssetProblems::reportMissing(file);
    else if (!open(path))
        AssetProblems::reportDamaged(file, kUndecodable);
    else
        return path;
    return {};
}

} // namespace

EffectId AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    const std::lock_guard lock(_mutex);
    // Loads on demand, so preloading is optional; an effect that is already loaded goes through
    // the same call.
    const std::string path = loadEffect(file);
    if (path.empty())
        return kNoEffect;
    const EffectSettings settings{loop, std::clamp(pitch, kLowestPitch, kHighestPitch), std::clamp(pan, -1.0f, 1.0f),
                                  clampVolume(gain)};
    // The id is only used up on success. The first effect gets 1, so that no effect is given
    // kNoEffect until the counter wraps.
    if (!backend().playEffect(_lastId + 1, path, settings)) {
        AssetProblems::reportDamaged(file, kUndecodable);
        return kNoEffect;
    }
    return ++_lastId;
}

void AudioEngine::pauseEffect(EffectId id)
{
    const std::lock_guard lock(_mutex);
    backend().setEffectPaused(id, true);
}

void AudioEngine::resumeEffect(EffectId id)
{
    const std::lock_guard lock(_mutex);
    backend().setEffectPaused(id, false);
}

void AudioEngine::stopEffect(EffectId id)
{
    const std::lock_guard lock(_mutex);
    backend().stopEffect(id);
}

void AudioEngine::pauseAllEffects()
{
    const std::lock_guard lock(_mutex);
    backend().setAllEffectsPaused(true);
}

void AudioEngine::resumeAllEffects()
{
    const std::lock_guard lock(_mutex);
    backend().setAllEffectsPaused(false);
}

void AudioEngine::stopAllEffects()
{
    const std::lock_guard lock(_mutex);
    backend().stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume)
{
    const std::lock_guard lock(_mutex);
    _effectsVolume = clampVolume(volume);
    backend().setEffectsVolume(_effectsVolume);
}

float AudioEngine::getEffectsVolume() const
{
    const std::lock_guard lock(_mutex);
    return _effectsVolume;
}

bool AudioEngine::preloadEffect(const std::string& file)
{
    const std::lock_guard lock(_mutex);
    return !loadEffect(file).empty();
}

void AudioEngine::unloadEffect(const std::string& file)
{
    const std::lock_guard lock(_mutex);
    // Effects are stored under their full path, so the name has to be resolved just as it was for
    // loading.
    backend().unloadEffect(FileUtils::getInstance()->fullPathForFilename(file));
}

bool AudioEngine::preloadBackgroundMusic(const std::string& file)
{
    return !openSound(file, [](const std::string&) { return true; }).empty();
}

bool AudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    const std::lock_guard lock(_mutex);
    // Comes before the lookup, so the old track ends even when the new file turns out to be
    // missing or damaged.
    backend().stopMusic();
    return !openSound(file, [&](const std::string& path) { return backend().playMusic(path, loop); }).empty();
}

void AudioEngine::pauseBackgroundMusic()
{
    const std::lock_guard lock(_mutex);
    backend().setMusicPaused(true);
}

void AudioEngine::resumeBackgroundMusic()
{
    const std::lock_guard lock(_mutex);
    backend().setMusicPaused(false);
}

void AudioEngine::stopBackgroundMusic()
{
    const std::lock_guard lock(_mutex);
    backend().stopMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    const std::lock_guard lock(_mutex);
    _musicVolume = clampVolume(volume);
    backend().setMusicVolume(_musicVolume);
}

float AudioEngine::getBackgroundMusicVolume() const
{
    const std::lock_guard lock(_mutex);
    return _musicVolume;
}

void AudioEngine::setBackend(std::shared_ptr<AudioBackend> backend)
{
    const std::lock_guard lock(_mutex);
    adopt(std::move(backend));
}

void AudioEngine::stopEverything()
{
    const std::lock_guard lock(_mutex);
    // Checks the member directly, because backend() would open a device just to stop nothing.
    if (!_backend)
        return;
    _backend->stopAllEffects();
    _backend->stopMusic();
}

// Call with the lock held. A new backend knows nothing of volumes set earlier, so both are handed
// over before it plays anything. The old one is destroyed here unless someone else still shares
// it.
void AudioEngine::adopt(std::shared_ptr<AudioBackend> backend)
{
    _backend = std::move(backend);
    if (_backend) {
        _backend->setEffectsVolume(_effectsVolume);
        _backend->setMusicVolume(_musicVolume);
    }
}

// Call with the lock held, and do not keep the reference beyond it, since setBackend() may replace
// the object. openSoundDevice() falls back to a silent backend, so the result can be dereferenced.
AudioBackend& AudioEngine::backend()
{
    if (!_backend)
        adopt(openSoundDevice());
    return *_backend;
}

std::string AudioEngine::loadEffect(const std::string& file)
{
    return openSound(file, [this](const std::string& path) { return backend().loadEffect(path); });
}

} // namespace engine
