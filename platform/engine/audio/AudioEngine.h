#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/base/Singleton.h"

#include <memory>
#include <mutex>
#include <string>

namespace engine {

/// Plays any number of effects and one music track. Files are found through FileUtils, and those that cannot be
/// played are reported to AssetProblems. Volumes run from 0 to 1. Any thread may call it.
class AudioEngine : public Singleton<AudioEngine> {
public:
    // Effects.
    /// Gives kNoEffect when the file is missing or damaged.
    EffectId playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopEffect(EffectId id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

    // Decoded effects are kept until they are unloaded; one that is playing then still plays to its end.
    bool preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

    // Music.
    /// Music is decoded as it plays, so all there is to do ahead is to report a missing file.
    bool preloadBackgroundMusic(const std::string& file);
    /// Replaces the track that is playing; false when the file is missing or damaged.
    bool playBackgroundMusic(const std::string& file, bool loop = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;

    /// Replaces the output. Without one, the sound device is opened at the next use; so null also closes the device.
    void setBackend(std::shared_ptr<AudioBackend> backend);
    /// For the end of the process: stops every effect and the music, and leaves the device open, as closing it waits
    /// for its last buffers to play out. Opens no device.
    void stopEverything();

private:
    void adopt(std::shared_ptr<AudioBackend> backend);
    AudioBackend& backend();
    /// The full path of the loaded effect, or an empty text.
    std::string loadEffect(const std::string& file);

    mutable std::mutex _mutex;
    std::shared_ptr<AudioBackend> _backend;
    EffectId _lastId = kNoEffect;
    float _effectsVolume = 1.0f;
    float _musicVolume = 1.0f;
};

} // namespace engine
