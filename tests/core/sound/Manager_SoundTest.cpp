#include "core/sound/Manager_Sound.h"

#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Clock;
using testing::ElementsAre;
using State = support::RecordedAudio::State;

constexpr float kVolumeTolerance = 0.05f;

class SoundManagerTest : public support::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({scratchFolder()});
        for (const char* name : {"Thunder_01.ogg", "Button_Press_Generic_01.ogg", "map.mp3", "level.mp3", "shop.mp3"})
            writeScratchFile(name, "sound");
        sound.setSoundEnabled(true, /*save=*/false);
        switchMusic(true);
    }

    void switchMusic(bool on) { sound.setMusicEnabled(on, /*save=*/false); }
    bool plays(auto effect, bool force = false) { return sound.soundPlay(effect, force) != Manager_Sound::kNoSound; }

    void playAtFullVolume(const std::string& track)
    {
        sound.musicPlay(track);
        advance(2.5f);
    }

    void expectMusic(const std::string& file, float volume, State state = State::ePlaying)
    {
        EXPECT_EQ(audio().music.file, file);
        EXPECT_EQ(audio().music.state, state);
        EXPECT_NEAR(audio().musicVolume, volume, kVolumeTolerance);
    }

    Manager_Sound& sound = *Manager_Sound::getInstance();
};

TEST_F(SoundManagerTest, AnEffectIsNotRestartedWithinHalfASecondUnlessForced)
{
    EXPECT_TRUE(plays(E_SOUND_TYPE::eThunder));
    Clock::advance(499ms);
    EXPECT_FALSE(plays(E_SOUND_TYPE::eThunder));
    Clock::advance(1ms);
    EXPECT_TRUE(plays("Thunder_01"));
    EXPECT_TRUE(plays(E_SOUND_TYPE::eThunder, /*force=*/true));

    EXPECT_TRUE(plays(E_SOUND_TYPE::eButtonPress));
    EXPECT_TRUE(plays(E_SOUND_TYPE::eButtonPress));
    EXPECT_FALSE(plays("Button_Press_Generic_01"));
    EXPECT_FALSE(plays(E_SOUND_TYPE::eNil));
    EXPECT_EQ(audio().effects.size(), 5u);
}

TEST_F(SoundManagerTest, SwitchingEffectsOffStopsThemAndRemembersNoPlay)
{
    sound.soundPlay(E_SOUND_TYPE::eButtonPress, /*force=*/false, /*loop=*/true, /*pitch=*/1.5f);
    ASSERT_THAT(audio().playedFiles(), ElementsAre("Button_Press_Generic_01.ogg"));
    EXPECT_TRUE(audio().effects[0].settings.loop);
    EXPECT_EQ(audio().effects[0].settings.pitch, 1.5f);

    sound.setSoundEnabled(false, /*save=*/false);
    EXPECT_EQ(audio().effects[0].state, State::eStopped);
    EXPECT_FALSE(plays(E_SOUND_TYPE::eThunder));

    sound.setSoundEnabled(true, /*save=*/false);
    EXPECT_TRUE(plays(E_SOUND_TYPE::eThunder));
    EXPECT_EQ(audio().effectsVolume, 1.0f);
}

TEST_F(SoundManagerTest, ANewTrackFadesTheOldOneOutAndItselfIn)
{
    sound.musicPlay("map");
    advance(0.5f);
    expectMusic("map.mp3", 0.5f);
    advance(1.0f);
    sound.musicPlay("map");
    advance(0.5f);
    expectMusic("map.mp3", 1.0f);

    sound.musicPlay("shop");
    advance(0.5f);
    expectMusic("map.mp3", 0.5f);
    sound.musicPlay("level");
    advance(1.0f);
    expectMusic("level.mp3", 0.5f);
    advance(1.0f);
    expectMusic("level.mp3", 1.0f);
    EXPECT_TRUE(audio().music.loop);
    EXPECT_THAT(audio().startedTracks, ElementsAre("map.mp3", "level.mp3"));
}

TEST_F(SoundManagerTest, PausedMusicGoesOnWhereItWasAndStoppedMusicStartsOver)
{
    playAtFullVolume("map");
    sound.musicPause();
    advance(1.1f);
    expectMusic("map.mp3", 0.0f, State::ePaused);
    sound.musicResume();
    advance(1.1f);
    expectMusic("map.mp3", 1.0f);
    EXPECT_THAT(audio().startedTracks, ElementsAre("map.mp3"));

    sound.musicStop();
    advance(1.1f);
    sound.musicResume();
    advance(0.5f);
    EXPECT_EQ(audio().music.state, State::eStopped);
    playAtFullVolume("map");
    expectMusic("map.mp3", 1.0f);
    EXPECT_THAT(audio().startedTracks, ElementsAre("map.mp3", "map.mp3"));
}

TEST_F(SoundManagerTest, SwitchingMusicOnCarriesOutWhatWasAskedWhileItWasOff)
{
    switchMusic(false);
    playAtFullVolume("map");
    EXPECT_EQ(audio().music.state, State::eStopped);
    switchMusic(true);
    expectMusic("map.mp3", 1.0f);

    switchMusic(false);
    sound.musicStop();
    switchMusic(true);
    advance(1.0f);
    EXPECT_EQ(audio().musicVolume, 0.0f);
}

TEST_F(SoundManagerTest, AFadeRunsOnSilentlyWhenMusicIsSwitchedOff)
{
    playAtFullVolume("map");
    sound.musicPlay("level");
    advance(0.5f);
    switchMusic(false);
    advance(1.0f);
    EXPECT_EQ(audio().musicVolume, 0.0f);

    switchMusic(true);
    expectMusic("level.mp3", 0.5f);
}

} // namespace
} // namespace game
