/*
 * Plays effects and music through SDL_mixer, or does nothing audible when no device opens. Each
 * effect path maps to a chunk that is decoded once, and each mixer channel has a voice at the same
 * index, which records the id, gain and chunk it was given. Playing an effect finds a free
 * channel, fills its voice and starts it; later calls look the channel up by id. The mixer gets
 * raw pointers, so the voices and the music pointer must own the sound for as long as it plays.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// About 23 ms of sound at this sample rate.
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

using Frame = std::array<Sint16, kSpeakers>;
using Chunk = std::shared_ptr<Mix_Chunk>;

int toMixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Gives the level of the speaker that the sound moves away from when `panAway` is positive. A pan
// of 0.5 gives the left speaker 128 and the right, asked with -0.5, the full 255.
Uint8 speakerLevel(float panAway)
{
    return static_cast<Uint8>(std::lround(SDL_MAX_UINT8 * (1.0f - std::max(panAway, 0.0f))));
}

/// The mixer has no pitch control, so a pitched effect is a copy that is stretched in time.
Chunk withPitch(const Chunk& chunk, float pitch)
{
    // The cast relies on the device's format: the mixer converts loaded files to it, and it is
    // fixed at 16-bit samples for two speakers.
    const std::span source(reinterpret_cast<const Frame*>(chunk->abuf), chunk->alen / sizeof(Frame));
    // An empty source must leave here, as `source.size() - 1` below would wrap around.
    if (pitch == 1.0f || source.empty())
        return chunk;

    // 1000 frames become 500 at pitch 2, and 2000 at pitch 0.5.
    auto frames = std::make_shared<std::vector<Frame>>(static_cast<std::size_t>(source.size() / double{pitch}));
    for (std::size_t i = 0; i < frames->size(); ++i) {
        const double position = i * double{pitch};
        const auto before = static_cast<std::size_t>(position);
        // At pitch 0.5, frame 3 lies at 1.5, halfway between source frames 1 and 2. Past the last
        // source frame there is no neighbour, so that frame is used twice.
        const std::size_t after = std::min(before + 1, source.size() - 1);
        for (int speaker = 0; speaker < kSpeakers; ++speaker) {
            const double sample = std::lerp(source[before][speaker], source[after][speaker], position - before);
            (*frames)[i][speaker] = static_cast<Sint16>(sample);
        }
    }
    // The chunk only points at the frames, so its deleter keeps them.
    return {Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(frames->data()), frames->size() * sizeof(Frame)),
            [frames](Mix_Chunk* copy) { Mix_FreeChunk(copy); }};
}

/// The opened sound device.
class Device {
public:
    Device()
    {
        // Has to be set before SDL starts; otherwise SDL may take over the process's SIGINT and
        // SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        _hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // With no changes allowed, SDL converts for the hardware and the mixer keeps exactly this
        // format, which withPitch() depends on.
        _isOpen = _hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames,
                                                    /*device=*/nullptr, /*allowed_changes=*/0) == 0;
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    // Undoes only the steps that succeeded, in reverse order.
    ~Device()
    {
        if (_isOpen)
            Mix_CloseAudio();
        if (_hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return _isOpen; }

private:
    bool _hasDriver = false;
    bool _isOpen = false;
};

class MixerBackend : public AudioBackend {
public:
    explicit MixerBackend(std::unique_ptr<Device> device) : _device(std::move(device))
    {
        // Must match the size of _voices, which is indexed by channel.
        Mix_AllocateChannels(kChannels);
    }

    /// An effect is decoded when it is first played: most of those that the game loads ahead are seldom heard, and
    /// decoding one takes a few milliseconds.
    bool loadEffect(const std::string& path) override
    {
        // Leaves an existing entry alone, so loading again does not discard decoded samples.
        _effects.try_emplace(path);
        return true;
    }

    // Drops only the map's share of the chunk; a voice that plays it keeps its own.
    void unloadEffect(const std::string& path) override { _effects.erase(path); }

    bool playEffect(EffectId id, const std::string& path, const EffectSettings& settings) override
    {
        // Throws std::out_of_range for a path that was not loaded; AudioEngine loads it first.
        const Chunk chunk = decoded(_effects.at(path), path);
        if (!chunk)
            return false;
        constexpr int kAnyGroup = -1;
        const int channel = Mix_GroupAvailable(kAnyGroup);
        // With all channels busy the effect is dropped, but this is still a success: false would
        // have the file reported as damaged. Its id then matches no voice, so later calls with it
        // do nothing.
        if (channel < 0)
            return true;
        // Overwrites the voice that last used this channel, freeing its chunk if nothing else
        // shares it. This comes before playing, because the mixer does not own the samples.
        _voices[channel] = {id, withPitch(chunk, settings.pitch), settings.gain};
        // Volume and panning are set first, so that the sound does not start with those of the
        // channel's previous effect.
        applyVolume(channel);
        Mix_SetPanning(channel, speakerLevel(settings.pan), speakerLevel(-settings.pan));
        Mix_PlayChannel(channel, _voices[channel].chunk.get(), settings.loop ? kForever : 0);
        return true;
    }

    void setEffectPaused(EffectId id, bool paused) override { withChannelOf(id, paused ? Mix_Pause : Mix_Resume); }
    void setAllEffectsPaused(bool paused) override { paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels); }
    void stopEffect(EffectId id) override { withChannelOf(id, Mix_HaltChannel); }
    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }

    void setEffectsVolume(float volume) override
    {
        _effectsVolume = volume;
        for (int channel = 0; channel < kChannels; ++channel)
            applyVolume(channel);
    }

    bool playMusic(const std::string& path, bool loop) override
    {
        // Freeing a track also halts it, which is why stopMusic() only resets the pointer.
        _music.reset(Mix_LoadMUS(path.c_str()));
        return _music && Mix_PlayMusic(_music.get(), loop ? kForever : 0) == 0;
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void stopMusic() override { _music.reset(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

private:
    /// What a channel plays, or played last.
    struct Voice {
        EffectId id = kNoEffect;
        Chunk chunk;
        float gain = 1.0f;
    };

    /// A loaded effect; its samples are null until it is first played, and also when they cannot be decoded.
    struct Effect {
        // Kept apart from the chunk so that a file that failed to decode is not tried again at
        // each playing.
        bool decoded = false;
        Chunk chunk;
    };

    static const Chunk& decoded(Effect& effect, const std::string& path)
    {
        if (!std::exchange(effect.decoded, true))
            effect.chunk = Chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
        return effect.chunk;
    }

    // A gain of 0.5 at an effects volume of 0.5 gives a mixer volume of 32 out of 128.
    void applyVolume(int channel) const { Mix_Volume(channel, toMixerVolume(_voices[channel].gain * _effectsVolume)); }

    void withChannelOf(EffectId id, auto operation) const
    {
        // A voice keeps its id after the effect ends, until the channel is reused, so this may
        // also find an idle channel.
        const auto voice = std::ranges::find(_voices, id, &Voice::id);
        if (voice != _voices.end())
            operation(static_cast<int>(voice - _voices.begin()));
    }

    // Declared first so that it is destroyed last: the chunks and the music must be freed before
    // the mixer closes.
    std::unique_ptr<Device> _device;
    std::unordered_map<std::string, Effect> _effects;
    std::array<Voice, kChannels> _voices;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _music{nullptr, Mix_FreeMusic};
    float _effectsVolume = 1.0f;
};

// Reports success throughout, so a machine without sound does not get its files reported as
// damaged.
class SilentBackend : public AudioBackend {
public:
    bool loadEffect(const std::string&) override { return true; }
    void unloadEffect(const std::string&) override {}
    bool playEffect(EffectId, const std::string&, const EffectSettings&) override { return true; }
    void setEffectPaused(EffectId, bool) override {}
    void setAllEffectsPaused(bool) override {}
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    bool playMusic(const std::string&, bool) override { return true; }
    void setMusicPaused(bool) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
};

} // namespace

std::shared_ptr<AudioBackend> openSoundDevice()
{
    auto device = std::make_unique<Device>();
    if (device->isOpen())
        return std::make_shared<MixerBackend>(std::move(device));
    log("Playing without sound: %s", SDL_GetError());
    // Returned instead of null, so that AudioEngine keeps it and does not try the device again at
    // every call.
    return std::make_shared<SilentBackend>();
}

} // namespace engine
