/*
 * Compares what is heard while mixing, or decoded from the mix files, with the instruments' stems.
 * IndexAt turns seconds into a position among interleaved stereo samples, and GainIn and Level
 * measure stretches cut out with it. The first test reads the decoded mixes directly, while the
 * other two have the app record and look at the recording. In the second test the recording is
 * emptied at each touch, so it ends up beginning at the last one.
 */
#include <span>

#include "dj_fixture.h"

namespace support {
namespace {

using Samples = std::vector<std::int16_t>;

// Rounds before doubling, so the result is even and lands on the first channel of a frame. Steps
// of 2 from there stay on one channel.
std::size_t IndexAt(double seconds) { return 2 * static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// The gain at which the looping stem is in that stretch of the mix. Taken over differences between samples, so that
// other instruments' low notes hardly count.
double GainIn(const Samples& mix, const Samples& stem, double from, double to) {
  // A least-squares fit of the stem's steps to the mix's: a mix holding the stem at half strength
  // gives shared = 0.5 * own, so 0.5. A stem that does not change in the stretch would leave 0 /
  // 0.
  double shared = 0, own = 0;
  // Starts one frame late, so that i - 2 stays inside the stretch. The stem is wrapped from the
  // start of the mix and not from the entry, so its loops must be in step with the mix's
  // beginning.
  for (std::size_t i = IndexAt(from) + 2; i < IndexAt(to); ++i) {
    const double step = stem[i % stem.size()] - stem[(i - 2) % stem.size()];
    shared += step * (mix.at(i) - mix[i - 2]);
    own += step * step;
  }
  return shared / own;
}

// The root mean square.
double Level(std::span<const std::int16_t> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return std::sqrt(energy / static_cast<double>(samples.size()));
}

using DJSound = DJTest;

TEST_F(DJSound, EachInstrumentIsInItsMixFromItsEntry) {
  Launch();
  for (const MusicDJDataModel* mix : GameManager::Instance().GetAllMusicDJs()) {
    SCOPED_TRACE(mix->MusicName);
    GameManager::Instance().PlayMusicDJ(*mix);
    const MusicData& data = *GameManager::Instance().CurrentMusicDJData();
    const Samples sound = Decoded(mix->ResourcePath("Whiskspin/Music/Phase {Phase}/Mix {Index}.ogg"));
    EXPECT_TRUE(sound.size() >= IndexAt(40) && sound.size() <= IndexAt(70));
    EXPECT_NEAR(std::ranges::max(sound) / 32767.0, 0.87, 0.08);
    // 4800 values are 2400 stereo frames, and 330 is about 1 % of full scale.
    EXPECT_LT(*std::max_element(sound.end() - 4800, sound.end()), 330) << "it dies away";

    const double bar = data.unitLoop / 4;
    for (const TimelineInfo& group : data.timelines) {
      for (const InstrumentMixed& entry : group.instruments) {
        const Samples stem = StemOf(entry.name);
        const double time = group.timeline + entry.timeOffset;
        const double after = GainIn(sound, stem, time, time + bar / 2);
        // An entry at 0 has nothing before it, so its gain beforehand counts as 0.
        const double before = time > 0 ? GainIn(sound, stem, time - 2 * bar, time) : 0;
        EXPECT_GT(after, 0.5) << entry.name;
        // More than the ring of the note before.
        EXPECT_GT(Level(std::span(stem).subspan(IndexAt(time) % stem.size(), IndexAt(0.2))), 0.6 * Level(stem))
            << entry.name << " joins with a rest";
        EXPECT_LT(std::abs(before), after / 3) << entry.name;
      }
    }
  }
}

TEST_F(DJSound, IsSilentUntilTheOpeningIsTouchedAndThenPlaysFromItsStart) {
  struct Case {
    const char* groups;
    std::vector<std::string> touches;
    double delay;  // from the window's opening; the lead-in ends after 0.75 s
  };
  const char* const trio = R"([{"instruments": [{"name": "Drums"}, {"name": "Bass"}, {"name": "Guitar"}]}])";
  const Case cases[] = {
      {R"([{"instruments": [{"name": "Drums"}]}])", {"Drums"}, 0.1},
      {trio, {"Guitar", "Drums", "Bass"}, 0.8},
      {R"([{"instruments": [{"name": "Drums"}, {"name": "Bass", "timeOffset": 4}]}])", {"Drums"}, 0.8},
      {R"([{"instruments": []}, {"timeline": 2, "instruments": [{"name": "Drums"}, {"name": "Bass"}]}])", {"Bass"}, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.groups);
    Launch(WithTimeline(test.groups));
    bot->Start();
    app->recording = true;
    bot->WaitForWindow();
    app->Step(test.delay);
    for (const std::string& instrument : test.touches) {
      EXPECT_EQ(Peak(app->recorded), 0);
      app->recorded.clear();
      bot->Touch(instrument);
    }
    app->Step(0.5);

    const Samples clip = Decoded("Whiskspin/Music/Phase 1/Mix 1.ogg");
    const auto startsAt = [&](std::size_t start) {
      // The search shifts the start by less than 0.04 s and compares 0.4 s from there, which the
      // half second stepped above covers.
      for (std::size_t i = 0; i < IndexAt(0.4); ++i) {
        if (std::abs(app->recorded.at(start + i) - clip[i] / 32768.0f) > 0.01f) return false;
      }
      return true;
    };
    // Moves by whole frames to keep the channels matched. Without a match it stops at the limit,
    // and the check below fails.
    std::size_t start = 0;
    while (start < IndexAt(0.04) && !startsAt(start)) start += 2;
    EXPECT_LT(start, IndexAt(0.04));
  }
}

TEST_F(DJSound, WithTheMusicOffNothingIsHeardAndTheRunIsTheSame) {
  std::vector<float> clocks[2];
  for (const int music : {1, 0}) {
    Launch([=] {
      WithTimeline(R"([{"instruments": [{"name": "Drums"}]}, {"timeline": 4, "instruments": [{"name": "Bass"}]}])")();
      Prefs::SetInt(HLPlayerPrefsDefine::MUSIC_STATUS, music);
      Prefs::SetInt(HLPlayerPrefsDefine::SOUND_STATUS, 0);
    });
    app->recording = true;
    bot->Start();
    for (int i = 0; i < 2; ++i) bot->Mix(1), clocks[music].push_back(Clock());
    bot->WaitForResultButtons();
    clocks[music].push_back(Clock());
    EXPECT_EQ(DJBot::WonStars("Panel/Stars"), 3);
    app->Tap("Neon Alley/Listen");
    app->Step(0.5);
    EXPECT_EQ(Peak(app->recorded) > 0, music == 1);
  }
  // Exact equality of three times per run: after each of the two mixes and at the result buttons.
  EXPECT_EQ(clocks[0], clocks[1]);

  // The setting can be reached from the list, while a preview runs.
  app->Tap("Mixes");
  app->Step(0.4);
  app->Tap("Settings");
  app->Step(0.5);
  // The app is still the one from the last pass, launched with the music off, so this tap turns it
  // on.
  app->Tap("Music");
  EXPECT_GT(Peak(Listen(*app, 0.5)), 0.1f);
}

}  // namespace
}  // namespace support
