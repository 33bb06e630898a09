#pragma once

#include <string>

namespace engine {

/// Names one playing of an effect.
using EffectId = unsigned;
inline constexpr EffectId kNoEffect = 0;

struct EffectSettings {
    bool loop = false;
    /// The speed of playing; 2 is an octave higher.
    float pitch = 1.0f;
    /// From -1 (left) to 1 (right).
    float pan = 0.0f;
    float gain = 1.0f;
};

/// What makes the sound for AudioEngine, which finds the files, hands out the ids and makes one call at a time. Files
/// are full paths, and false means that one cannot be decoded. The id of an effect that has ended is ignored.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// May leave the decoding to the first playing; false means that the file cannot be decoded.
    virtual bool loadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    /// The effect has been loaded; false when its decoding failed after all.
    virtual bool playEffect(EffectId id, const std::string& path, const EffectSettings& settings) = 0;
    virtual void setEffectPaused(EffectId id, bool paused) = 0;
    virtual void setAllEffectsPaused(bool paused) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

} // namespace engine
