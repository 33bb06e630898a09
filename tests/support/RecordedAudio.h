#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace support {

/// An audio backend that makes no sound and notes what it was asked. Files are noted without their folders, such as
/// "Thunder_01.ogg". Effects never end by themselves.
class RecordedAudio : public engine::AudioBackend {
public:
    enum class State { ePlaying, ePaused, eStopped };

    struct Effect {
        engine::EffectId id = engine::kNoEffect;
        std::string file;
        engine::EffectSettings settings;
        State state = State::ePlaying;
    };

    struct Music {
        std::string file;
        bool loop = false;
        State state = State::eStopped;
    };

    /// Makes a new recorder the audio engine's backend.
    static std::shared_ptr<RecordedAudio> install();

    /// The files of `effects`, in the order of playing.
    std::vector<std::string> playedFiles() const;

    bool loadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    bool playEffect(engine::EffectId id, const std::string& path, const engine::EffectSettings& settings) override;
    void setEffectPaused(engine::EffectId id, bool paused) override;
    void setAllEffectsPaused(bool paused) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    bool playMusic(const std::string& path, bool loop) override;
    void setMusicPaused(bool paused) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

    std::set<std::string> loadedEffects;
    std::vector<Effect> effects;
    float effectsVolume = 1.0f;

    Music music;
    /// Every track that was started, in order.
    std::vector<std::string> startedTracks;
    float musicVolume = 1.0f;
};

} // namespace support
