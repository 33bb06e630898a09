/*
 * Checks the audio engine with a recorded backend, which notes what it was told, and with the real
 * mixer behind different SDL drivers. The disk driver writes its sound into a pipe, where a
 * listening thread collects the frames that are not silent, so length, level and looping can be
 * measured. The main input is a short wave file built in memory. useDriver has to come before the
 * first sound, since it drops the backend that was set up earlier.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/io/AssetProblems.h"
#include "engine/io/FilesTest.h"
#include "support/RecordedAudio.h"

#include <fstream>
#include <future>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using State = support::RecordedAudio::State;

constexpr std::int32_t kSampleRate = 44100;
constexpr std::int16_t kLevel = 16000;
constexpr int kToneFrames = 4000;
/// Far more than the pipe and the mixer's buffers hold.
constexpr std::size_t kEndlessFrames = 100 * kToneFrames;

struct Frame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

template <class... Fields>
std::string bytesOf(Fields... fields)
{
    // Joins the raw bytes of the fields, each as wide as its type, so the types of the arguments
    // are part of the file layout. The byte order is the machine's, and a wave file needs
    // little-endian.
    return (std::string(reinterpret_cast<const char*>(&fields), sizeof fields) + ...);
}

/// A stereo wave file that holds one constant level.
std::string constantTone()
{
    std::string samples;
    for (int i = 0; i < kToneFrames; ++i)
        samples += bytesOf(kLevel, kLevel);
    constexpr std::int16_t kPcm = 1, kSpeakers = 2, kFrameBytes = sizeof(Frame), kBits = 16;
    const auto chunk = [](const char* name, const std::string& body) {
        return name + bytesOf(static_cast<std::int32_t>(body.size())) + body;
    };
    // The byte rate is 44100 * 4 = 176400; the product is an int and fills the four bytes that the
    // format asks for.
    const std::string format = bytesOf(kPcm, kSpeakers, kSampleRate, kSampleRate * kFrameBytes, kFrameBytes, kBits);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

class AudioEngineTest : public FilesTest {
protected:
    AudioEngineTest() { addAsset("tone.wav", constantTone()); }
    ~AudioEngineTest() override { audio.setBackend(nullptr); }

    void useDriver(const char* driver)
    {
        setenv("SDL_AUDIODRIVER", driver, /*replace=*/1);
        audio.setBackend(nullptr);
    }

    /// The first stretch of sound that the real mixer puts out after `play`. It writes into a pipe, so nothing waits
    /// for a time to pass. A sound that outlasts the tone twice is met with `interrupt`, from another thread.
    std::vector<Frame> listenTo(
        const std::function<void()>& play, const std::function<void()>& interrupt = [] {})
    {
        const std::string pipe = savePath("speakers");
        // Opening a pipe for reading waits until a writer opens it, so the listener gets going
        // when the mixer does.
        mkfifo(pipe.c_str(), S_IRWXU);
        setenv("SDL_DISKAUDIOFILE", pipe.c_str(), /*replace=*/1);
        setenv("SDL_DISKAUDIODELAY", "0", /*replace=*/1);
        useDriver("disk");

        std::vector<Frame> heard;
        std::promise<void> played;
        std::promise<void> silenceAgain;
        std::jthread listener([&] {
            std::ifstream speakers(pipe, std::ios::binary);
            for (Frame frame; speakers.read(reinterpret_cast<char*>(&frame), sizeof frame);) {
                if (frame.left != 0 || frame.right != 0)
                    heard.push_back(frame);
                else if (!heard.empty())
                    break;
                // Reached at most once, at frame 8000. Waiting for played makes sure that play has
                // returned, so an id it stores can be read from this thread.
                if (heard.size() == 2 * kToneFrames) {
                    played.get_future().wait();
                    interrupt();
                }
                if (heard.size() == kEndlessFrames)
                    break;
            }
            silenceAgain.set_value();
            // The rest is read and thrown away until the writer closes; otherwise the mixer could
            // block on a full pipe while the backend shuts down. The listener no longer touches
            // heard after silenceAgain, so the main thread may return it.
            speakers.ignore(std::numeric_limits<std::streamsize>::max());
        });
        play();
        played.set_value();
        silenceAgain.get_future().wait();
        audio.setBackend(nullptr);
        return heard;
    }

    AudioEngine& audio = *AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, EachPlayingHasItsOwnId)
{
    // Set before the backend is installed, so the engine must hand the volume on to a backend that
    // arrives later.
    audio.setEffectsVolume(0.5f);
    const auto recorded = support::RecordedAudio::install();
    const EffectId first = audio.playEffect("tone.wav");
    const EffectId second = audio.playEffect("tone.wav", /*loop=*/true);
    EXPECT_NE(first, kNoEffect);

    audio.stopEffect(first);
    audio.pauseEffect(second);
    EXPECT_EQ(recorded->effects.at(0).state, State::eStopped);
    EXPECT_EQ(recorded->effects.at(1).state, State::ePaused);
    EXPECT_EQ(recorded->effectsVolume, 0.5f);
}

TEST_F(AudioEngineTest, TheMixerAppliesPitchPanAndGain)
{
    const std::vector<Frame> heard = listenTo([&] {
        audio.setEffectsVolume(0.5f);
        audio.playEffect("tone.wav", /*loop=*/false, /*pitch=*/2.0f, /*pan=*/1.0f, /*gain=*/0.5f);
        // Unloading right after the start must not cut the sound: at double pitch the 4000 frames
        // still come out as 2000. Halved by the volume and again by the gain, the level on the
        // right is 16000 / 4 = 4000.
        audio.unloadEffect("tone.wav");
    });
    ASSERT_EQ(std::ssize(heard), kToneFrames / 2);
    EXPECT_EQ(heard[100].left, 0);
    EXPECT_NEAR(heard[100].right, kLevel / 4, 20);
}

TEST_F(AudioEngineTest, ALoopSoundsUntilAnyThreadPausesOrStopsIt)
{
    EffectId id = kNoEffect;
    const auto effect = [&] { id = audio.playEffect("tone.wav", /*loop=*/true); };
    const auto music = [&] { audio.playBackgroundMusic("tone.wav", /*loop=*/true); };
    const struct {
        const char* name;
        std::function<void()> play, interrupt;
    } cases[] = {
        {"pause one", effect, [&] { audio.pauseEffect(id); }},
        {"stop one", effect, [&] { audio.stopEffect(id); }},
        {"pause all", effect, [&] { audio.pauseAllEffects(); }},
        {"stop all", effect, [&] { audio.stopAllEffects(); }},
        {"pause music", music, [&] { audio.pauseBackgroundMusic(); }},
        {"stop music", music, [&] { audio.stopBackgroundMusic(); }},
        {"stop everything", [&] { effect(), music(); }, [&] { audio.stopEverything(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second call meets a sound that is already paused or stopped and must do no harm.
        const auto twice = [&] {
            c.interrupt();
            c.interrupt();
        };
        const std::size_t heard = listenTo(c.play, twice).size();
        // With at least 8000 frames the tone must have looped; fewer than 400000 show that the
        // interruption silenced it.
        EXPECT_GE(heard, 2u * kToneFrames);
        EXPECT_LT(heard, kEndlessFrames);
    }
}

TEST_F(AudioEngineTest, MissingAndDamagedSoundsAreReported)
{
    useDriver("dummy");
    addAsset("noise.ogg", "OggS, but nothing more");
    addAsset("noise.mp3", "no music");
    EXPECT_EQ(audio.playEffect("absent.ogg"), kNoEffect);
    EXPECT_EQ(audio.playEffect("noise.ogg"), kNoEffect);
    EXPECT_FALSE(audio.playBackgroundMusic("noise.mp3"));
    EXPECT_TRUE(audio.playBackgroundMusic("tone.wav", /*loop=*/true));
    // The names come out sorted and not in the order of the failures: noise.mp3 stands before
    // noise.ogg, which failed earlier.
    EXPECT_THAT(AssetProblems::getNames(), ElementsAre("absent.ogg", "noise.mp3", "noise.ogg"));
}

TEST_F(AudioEngineTest, TheMixerDecodesTheContentsFormats)
{
    useDriver("dummy");
    files.setAssetRoot(WREN_CONTENT_DIR);
    EXPECT_NE(audio.playEffect("res/Sounds/Thunder_01.ogg"), kNoEffect);
    EXPECT_TRUE(audio.playBackgroundMusic("res/Music/" + files.listDirectory("res/Music").at(0)));
}

TEST_F(AudioEngineTest, HavingNoSoundDeviceIsNoError)
{
    useDriver("none");
    // Without a device the calls still report success, and no asset is blamed.
    EXPECT_NE(audio.playEffect("tone.wav"), kNoEffect);
    EXPECT_TRUE(audio.playBackgroundMusic("tone.wav"));
    EXPECT_THAT(AssetProblems::getNames(), ElementsAre());
}

} // namespace
} // namespace engine
