/*
 * Keeps a log of audio requests in public fields that a test reads directly. Effects are appended
 * when played and later calls only change their state, so stopped ones stay in the list; music has
 * a single slot that each new track overwrites, while startedTracks keeps the sequence.
 */
#include "support/RecordedAudio.h"

#include "engine/audio/AudioEngine.h"

#include <filesystem>

namespace support {
namespace {

using State = RecordedAudio::State;

std::string fileOf(const std::string& path)
{
    // Files of the same name in different folders become one entry: "a/x.ogg" and "b/x.ogg" are
    // both "x.ogg".
    return std::filesystem::path(path).filename();
}

void setPaused(State& state, bool paused)
{
    // A stopped sound stays stopped, so resuming everything does not bring back effects that had
    // been stopped before the pause.
    if (state != State::eStopped)
        state = paused ? State::ePaused : State::ePlaying;
}

} // namespace

std::shared_ptr<RecordedAudio> RecordedAudio::install()
{
    // Ownership is shared between the caller and the audio engine, so a test can read the same
    // recorder that the engine writes to.
    auto recorder = std::make_shared<RecordedAudio>();
    engine::AudioEngine::getInstance()->setBackend(recorder);
    return recorder;
}

std::vector<std::string> RecordedAudio::playedFiles() const
{
    std::vector<std::string> files;
    for (const Effect& effect : effects)
        files.push_back(effect.file);
    return files;
}

bool RecordedAudio::loadEffect(const std::string& path)
{
    loadedEffects.insert(fileOf(path));
    return true;
}

void RecordedAudio::unloadEffect(const std::string& path)
{
    loadedEffects.erase(fileOf(path));
}

bool RecordedAudio::playEffect(engine::EffectId id, const std::string& path, const engine::EffectSettings& settings)
{
    effects.push_back({id, fileOf(path), settings});
    return true;
}

void RecordedAudio::setEffectPaused(engine::EffectId id, bool paused)
{
    // An id that was never played matches nothing and changes nothing.
    for (Effect& effect : effects) {
        if (effect.id == id)
            setPaused(effect.state, paused);
    }
}

void RecordedAudio::setAllEffectsPaused(bool paused)
{
    for (Effect& effect : effects)
        setPaused(effect.state, paused);
}

void RecordedAudio::stopEffect(engine::EffectId id)
{
    for (Effect& effect : effects) {
        if (effect.id == id)
            effect.state = State::eStopped;
    }
}

void RecordedAudio::stopAllEffects()
{
    for (Effect& effect : effects)
        effect.state = State::eStopped;
}

void RecordedAudio::setEffectsVolume(float volume)
{
    effectsVolume = volume;
}

bool RecordedAudio::playMusic(const std::string& path, bool loop)
{
    music = {fileOf(path), loop, State::ePlaying};
    startedTracks.push_back(music.file);
    return true;
}

void RecordedAudio::setMusicPaused(bool paused)
{
    setPaused(music.state, paused);
}

void RecordedAudio::stopMusic()
{
    // The file and loop flag are kept, so a test can still see which track was stopped.
    music.state = State::eStopped;
}

void RecordedAudio::setMusicVolume(float volume)
{
    musicVolume = volume;
}

} // namespace support
