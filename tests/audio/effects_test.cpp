/*
 * Checks the game's sound effects: that events can be heard, how the sound and music settings act
 * on them, and how a pool hands out its emitters. Most tests go through the shared sound manager
 * and ask the fixture whether anything is audible. The pool test works on a component of its own,
 * addressed by the index that each play returns.
 */
#include "audio/sound_ingame_controller.h"
#include "audio/sound_manager.h"
#include "engine/base/log.h"
#include "support/core_fixture.h"

namespace support {
namespace {

constexpr const char* kClap = SoundManager::HAND_CLAP;

struct Effects : CoreFixture {
  static SoundManager& Sound() { return SoundManager::Instance(); }
};

TEST_F(Effects, EveryEventHasASound) {
  std::vector<std::string> events{SoundManager::BUTTON_SOUND,     kClap,
                                  SoundManager::ERROR_PIANO,      SoundManager::PT_STAR_TAKE,
                                  SoundManager::YB_TAKE_FULL,     SoundManager::YB_MEOW_END,
                                  SoundManager::VEY_VEERWAY_VOICE};
  // The stars and bites are numbered variants, whose event names are a common stem plus a digit.
  for (const char* star : {"1", "2", "3"}) events.push_back(std::string(SoundManager::PT_STAR) + star);
  for (const char* bite : {"1", "2", "3", "4"}) events.push_back(std::string(SoundManager::YB_TAKENOTE) + bite);
  for (const std::string& event : events) {
    Sound().PlaySoundInstance(event);
    EXPECT_TRUE(IsAudible()) << event;
    Sound().StopSound(event);
    // Gives the stop time to take effect, so that one event's sound is not credited to the next.
    app->Step(0.1);
    EXPECT_FALSE(IsAudible()) << event;
  }
  // An event that plays but complains in the log fails here too.
  EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST_F(Effects, TheSettingsSurviveARestartAndOnlyAForcedEffectIgnoresThem) {
  // The return value is the new state, so false means that the setting was on and is now off.
  EXPECT_FALSE(Sound().ChangeSoundSetting());
  EXPECT_FALSE(Sound().ChangeMusicSetting());
  Restart();
  EXPECT_FALSE(Sound().IsMusicOn());
  app->Frame();
  Sound().PlayButtonSound();
  Sound().PlaySoundInstance(kClap);
  EXPECT_FALSE(IsAudible());
  // The second argument forces the effect past the sound setting.
  Sound().PlaySound(kClap, true);
  EXPECT_TRUE(IsAudible());
}

TEST_F(Effects, AnInstrumentRunsSilentlyUntilItIsUnpausedWithTheMusicOn) {
  // Before its first use an effect has no known duration: one call reports nothing, the other 0.
  EXPECT_EQ(Sound().GetSoundDuration(kClap), std::nullopt);
  EXPECT_EQ(Sound().GetLengthOfSound(kClap), 0);
  Sound().PlayInstrument(kClap);
  EXPECT_FALSE(IsAudible());
  EXPECT_GT(Sound().GetTimelinePosition(kClap), 0.2f);
  Sound().ChangeMusicSetting();
  // With the music off, lifting the pause is not enough. It has to be lifted again after the music
  // is turned back on.
  Sound().PauseInstrument(kClap, false);
  EXPECT_FALSE(IsAudible());
  Sound().ChangeMusicSetting();
  Sound().PauseInstrument(kClap, false);
  EXPECT_TRUE(IsAudible());

  Sound().PauseSoundInstance(kClap, true);
  const float position = Sound().GetTimelinePosition(kClap);
  app->Step(0.3);
  // A paused effect holds its place: 0.3 s later the position has moved by no more than 0.02.
  EXPECT_NEAR(Sound().GetTimelinePosition(kClap), position, 0.02);
  EXPECT_GT(Sound().GetLengthOfSound(kClap), position);
}

TEST_F(Effects, ThePoolReusesIdleEmittersAndGrowsOnlyWhereAllowed) {
  const std::string meow = SoundManager::YB_MEOW_END;
  // Effects are switched off here, yet the pool is expected to be heard below.
  Sound().ChangeSoundSetting();
  Object& object = Scenes::Root().AddChild("Pool");
  // The clap gets two emitters and may not grow, the meow starts with none and may, and the
  // nameless entry is ignored. That makes two children.
  auto& pool = object.Add<SoundIngameController>(std::vector<SoundIngameData>{{kClap, 2, false}, {meow, 0}, {"", 5}});
  EXPECT_EQ(object.ChildCount(), 2);
  const auto play = [&](const std::string& event) {
    // A braced list is evaluated from left to right, so the three indices come in the order of
    // play.
    return std::vector{pool.PlaySound(event), pool.PlaySound(event), pool.PlaySound(event)};
  };
  EXPECT_THAT(play(kClap), ElementsAre(0, 1, -1));
  EXPECT_THAT(play(meow), ElementsAre(0, 1, 2));
  EXPECT_THAT(play(""), ElementsAre(-1, -1, -1));
  EXPECT_TRUE(IsAudible());

  // An index below or above the pool's range, or an unknown event, stops nothing and says so.
  EXPECT_FALSE(pool.StopSound(kClap, -1) || pool.StopSound(kClap, 2) || pool.StopSound("other", 0, true));
  EXPECT_TRUE(pool.StopSound(kClap, 1));
  // Only emitter 1 was freed, so it is reused and the next two plays find none.
  EXPECT_THAT(play(kClap), ElementsAre(1, -1, -1));
  // The last argument stops all of the event's emitters, whatever the index.
  EXPECT_TRUE(pool.StopSound(kClap, -1, true));
  EXPECT_THAT(play(kClap), ElementsAre(0, 1, -1));
  // By now the meows have run out, so their emitters 0 to 2 are used again instead of growing to 3
  // to 5.
  app->Step(3);
  EXPECT_THAT(play(meow), ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace support
