/*
 * Compares the app's recorded output with the stems' own samples to prove which band is heard and
 * that its stems run in step. StemsOf collects a band's sources, Sum mixes their samples, and
 * ForeignShare records the app and tells how much of the recording that mix does not explain. Any
 * other sound would count as foreign, so tests that use it enter through EnterQuietly.
 */
#include "audio/sound_manager.h"
#include "engine/audio/voice.h"
#include "modes/veerway/veerway_fixture.h"
#include "support/listening.h"

namespace support {
namespace {

using Stems = std::vector<AudioSource*>;

class BandSound : public VeerwayTest {
 protected:
  // Without effects, so that only stems are in the output.
  void EnterQuietly(int phase) {
    Enter(phase, R"({"adsAmount": 0, "maxTimeReattack": 0})");
    SoundManager::Instance().ChangeSoundSetting();
  }

  static Stems StemsOf(const std::string& band) {
    Stems stems = TestApp::Get(band).GetAll<AudioSource>();
    // Sources without a clip are dropped, because Sum and ForeignShare read the clip of each stem
    // they get.
    std::erase_if(stems, [](const AudioSource* stem) { return !stem->GetClip(); });
    return stems;
  }

  // The left channel of the stems' sum.
  static std::vector<double> Sum(const Stems& stems) {
    // The first stem sets the length, so the list must not be empty and the other stems must be at
    // least as long, or at() throws.
    std::vector<double> sum(static_cast<std::size_t>(stems.front()->GetClip()->frames));
    for (const AudioSource* stem : stems) {
      const std::string& name = stem->GetClip()->name;
      // The instrument is what follows the last space of the clip's name: "01 Drums" gives
      // "Drums".
      const std::vector<std::int16_t> samples = StemOf(name.substr(name.rfind(' ') + 1));
      for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += samples.at(2 * i);
    }
    return sum;
  }

  // The share of the next half second's output that is not these stems, all played from the first one's position.
  double ForeignShare(const Stems& stems, const Action& play = nullptr) {
    Record(
        *app, play ? play : [&] { app->Step(0.5); });
    const std::vector<double> loop = Sum(stems);
    const std::size_t heard = app->recorded.size() / 2;
    // The source's position is where the recording ends, so its beginning lies that much earlier.
    // Adding a loop length keeps the unsigned result from going below zero: at 0.2 s into a loop
    // of 8 s, a recording of 0.5 s starts at 7.7 s.
    const std::size_t start =
        static_cast<std::size_t>(std::lround(stems.front()->Time() * kSampleRate)) + loop.size() - heard;
    double best = 0;
    // The position was read at the start of the last frame.
    for (std::size_t lag = 0; lag <= kSampleRate / 60 + 256; lag += 32) {
      double both = 0, output = 0, expected = 0;
      for (std::size_t i = 0; i < heard; ++i) {
        const double a = app->recorded[2 * i], b = loop[(start + lag + i) % loop.size()];
        both += a * b, output += a * a, expected += b * b;
      }
      // This squared correlation is 1 when the output is the mix at any steady volume, so loudness
      // does not matter. In silence the small constant prevents a division by zero and the share
      // comes out as 1, so a low share also proves that something is heard.
      best = std::max(best, both * both / (output * expected + 1e-12));
    }
    return 1 - best;
  }
};

TEST_F(BandSound, TheFirstStemIsHeardAtOnceAndTheOthersJoinInStepAtTheWrap) {
  EnterQuietly(2);
  bot->ChooseBand();
  const Stems band = StemsOf("Cats");
  ASSERT_EQ(band.size(), 4u);
  EXPECT_LT(ForeignShare({band[0]}), 0.001);
  // A time below one second marks the wrap, so the first stem must already be past that when the
  // wait begins.
  ASSERT_TRUE(app->StepUntil([&] { return band[0]->Time() < 1; }));
  app->Step(0.1);
  for (const AudioSource* stem : band) EXPECT_EQ(stem->Time(), band[0]->Time());
  EXPECT_LT(ForeignShare(band), 0.001);
}

TEST_F(BandSound, OnlyThePushingBandIsHeardAndNoneUnderThePopUp) {
  EnterQuietly(1);
  bot->StartBattle();
  app->Step(0.3);
  const auto tap = [&](double seconds) { bot->Fight({.perSecond = 10, .reaction = 0}, seconds); };
  for (int round = 0; round < 2; ++round) {
    // Pushes for a moment before recording, so that the change of bands is over when the
    // comparison starts.
    tap(0.15);
    EXPECT_LT(ForeignShare(StemsOf("Arena/Mine"), [&] { tap(0.5); }), 0.001);
    app->Step(0.35);
    // The tapping stopped 0.35 s ago. A lower time shows that the rival's stems started over after
    // it instead of running on unheard.
    EXPECT_LT(StemsOf("Arena/Opponents").front()->Time(), 0.35f);
    EXPECT_LT(ForeignShare(StemsOf("Arena/Opponents")), 0.001);
  }
  app->WaitFor("UI_PopUp_VeyLose");
  app->Step(0.1);
  EXPECT_LT(Peak(Listen(*app, 3)), 1e-4f);
}

TEST_F(BandSound, WithTheMusicOffOnlyTheEndEffectIsHeard) {
  Enter(1);
  SoundManager::Instance().ChangeMusicSetting();
  bot->StartBattle();
  app->Step(1);
  // Effects are still on here, so silence means that the fight itself plays none after its first
  // second.
  EXPECT_LT(Peak(Record(*app, [&] { bot->Fight({.perSecond = 8}); })), 1e-4f);
  app->WaitFor("UI_PopUp_VeyWin");
  EXPECT_GT(Peak(Listen(*app, 1)), 0.05f);
}

}  // namespace
}  // namespace support
