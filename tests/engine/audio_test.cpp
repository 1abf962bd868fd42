/*
 * Plays noise and silence through the mixer and checks voices, clips and the clock that is steered
 * by the device's played time. The app is stepped by hand; where the mix itself matters, it is
 * recorded as left and right samples in turn and examined afterwards. Clip tests sweep sounds that
 * nothing plays and watch whether their samples go and come back. The clock tests need no app and
 * feed the clock made-up frame and device times.
 */
#include <gtest/gtest.h>

#include <sndfile.h>

#include <random>

#include "engine/audio/mixer.h"
#include "engine/audio/voice.h"
#include "engine/host/time.h"
#include "engine/storage/loader.h"
#include "engine/storage/resources.h"
#include "support/player.h"

namespace support {
namespace {

// The same noise on one side only, so that two loops can be told apart in the mix.
ClipRef Noise(int side, int frames = 9601) {
  // The generator starts from its default seed in every call, so both sides get the same samples.
  // They stay within 10000 of 32768, a peak of about 0.3 in the mix.
  std::minstd_rand random;
  std::vector<std::int16_t> stereo(frames * 2);
  for (int i = 0; i < frames; ++i) stereo[i * 2 + side] = static_cast<std::int16_t>(random() % 20000 - 10000);
  return Clip::FromSamples("noise", stereo);
}

void Loop(Voice& voice, int side) {
  voice.SetClip(Noise(side));
  voice.SetLoop(true);
  voice.Play();
}

TEST(Audio, ALoopJoinsAnotherToTheSampleWhileTheMixerRuns) {
  TestApp app;
  app.UseUnevenFrames(60, false);
  Voice clock, joining;
  Loop(clock, 0);
  Loop(joining, 1);
  for (int round = 0; round < 40; ++round) {
    joining.Play();
    app.Step(0.07);
    const float position = clock.Time();
    // Mixes 0, 256, 512 or 768 frames after the position was read, so it is out of date by that
    // much when the seek asks for it; the two loops must still line up.
    std::vector<float> betweenReadingAndSeek(round % 4 * 512);
    Mixer::Get().Mix(betweenReadingAndSeek);
    joining.SetTime(position);
    Mixer::Get().Commit();
    app.Frame();

    app.recorded.clear();
    app.recording = true;
    app.Step(0.3);
    app.recording = false;
    float level = 0, difference = 0;
    for (std::size_t i = 0; i < app.recorded.size(); i += 2) {
      level = std::max(level, app.recorded[i]);
      difference = std::max(difference, std::abs(app.recorded[i] - app.recorded[i + 1]));
    }
    // Silence would show no difference either, so the level is checked first.
    ASSERT_GT(level, 0.25f);
    ASSERT_LT(difference, 1e-4f) << "round " << round;
  }
}

TEST(Audio, AVoiceAnswersWithWhatWasJustAskedOfIt) {
  TestApp app;
  Voice voice;
  voice.SetClip(Noise(0, kSampleRate));
  // Nothing was paused, so this must not start the voice.
  voice.UnPause();
  EXPECT_FALSE(voice.IsPlaying());
  voice.Play();
  voice.SetTime(0.25f);
  EXPECT_EQ(voice.Time(), 0.25f);
  app.Frame();
  app.Step(0.25);
  voice.Pause();
  app.Step(1);
  EXPECT_NEAR(voice.Time(), 0.5f, 1e-4);
  // 0.1 plus 0.2 seconds at double pitch makes 0.5; the 0.3 seconds after that would reach 1.1,
  // past the end of the one second clip.
  voice.SetTime(0.1f);
  voice.UnPause();
  voice.SetPitch(2);
  app.Frame();
  app.Step(0.2);
  EXPECT_NEAR(voice.Time(), 0.5f, 1e-3);
  app.Step(0.3);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST(Audio, AnAppPauseFreezesTheMixerAndGameTime) {
  TestApp app;
  Voice voice;
  Loop(voice, 0);
  app.Step(0.1);
  const double position = voice.Time(), gameTime = Time::Now();
  app.Pause();
  app.Step(5);
  app.Resume();
  app.Frame();
  // Only the frame after the resume counts, a sixtieth of a second; the five paused seconds show
  // in the real time alone.
  EXPECT_NEAR(voice.Time(), position + 1.0 / 60, 1e-4);
  EXPECT_NEAR(Time::Now(), gameTime + 1.0 / 60, 1e-4);
  EXPECT_GT(Time::RealNow(), 5.1);
}

// A song that something holds, such as the last one played, costs no memory while nothing plays it or asks for it.
TEST(Audio, ALongSoundNothingPlaysGivesUpItsSamplesUntilItIsPlayedAgain) {
  TestApp app;
  const ClipRef song = Resources::GetClip("Music/fur_elise_clip"), effect = Resources::GetClip("Sounds/handclap");
  // Finishes the first decoding before the counter is connected, so that only a later one is
  // counted.
  Loader::FinishAll();
  int decoded = 0;
  const Owner listening;
  Loader::Loaded().Connect(listening,
                           [&](std::string_view what) { decoded += what.ends_with("_clip") || what == "handclap"; });
  EXPECT_FALSE(song->Sweep(false) || song->Sweep(false))
      << "asked for, it stays through the loading scene and the one that it leads to";
  Voice voice;
  voice.SetClip(song);
  voice.Play();
  app.Step(0.2);
  EXPECT_FALSE(song->Sweep(false) || song->Sweep(false)) << "it plays";
  voice.Stop();
  app.Step(0.1);
  EXPECT_FALSE(song->Sweep(false)) << "it played since the last sweep";
  EXPECT_TRUE(song->Sweep(false));
  EXPECT_FALSE(effect->Sweep(false) || effect->Sweep(false)) << "a short sound stays, to play at once";
  EXPECT_EQ(decoded, 0);

  voice.Play();
  app.recorded.clear();
  app.recording = true;
  app.Step(1.5);
  app.recording = false;
  EXPECT_TRUE(std::ranges::any_of(app.recorded, [](float sample) { return std::abs(sample) > 0.01f; }))
      << "decoded again when played";
  EXPECT_EQ(decoded, 1);
}

TEST(Audio, BytesThatAreNoSoundGiveNoClip) {
  const TestApp app;
  for (const std::string bytes : {"", "OggS", "RIFF and more", "OggS followed by plenty of nonsense, but no sound"}) {
    EXPECT_FALSE(Clip::FromBytes("x", bytes)) << bytes;
  }
}

// Silence as Ogg Vorbis, mono.
std::string SilentOgg(int rate, int seconds) {
  struct Out {
    std::string bytes;
    sf_count_t position = 0;
  } out;
  // The callbacks stand in libsndfile's order: length, seek, read, write, tell. The read gives no
  // bytes, as the file is opened for writing only.
  SF_VIRTUAL_IO io{
      [](void* self) { return static_cast<sf_count_t>(static_cast<Out*>(self)->bytes.size()); },
      [](sf_count_t offset, int whence, void* self) {
        auto& out = *static_cast<Out*>(self);
        const sf_count_t size = static_cast<sf_count_t>(out.bytes.size());
        return out.position = (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? out.position : size) + offset;
      },
      [](void*, sf_count_t, void*) { return sf_count_t{0}; },
      [](const void* data, sf_count_t count, void* self) {
        auto& out = *static_cast<Out*>(self);
        const auto at = static_cast<std::size_t>(out.position);
        // After a seek back, a write may start inside what is there and run past it: at 90 of 100
        // bytes, 20 more grow it to 110 and replace the last 10.
        if (out.bytes.size() < at + count) out.bytes.resize(at + count);
        out.bytes.replace(at, count, static_cast<const char*>(data), count);
        out.position += count;
        return count;
      },
      [](void* self) { return static_cast<Out*>(self)->position; },
  };
  SF_INFO info{.samplerate = rate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &out);
  EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
  const std::vector<float> second(rate, 0.0f);
  for (int i = 0; i < seconds; ++i) sf_writef_float(file, second.data(), rate);
  // Closing writes out the end of the stream, so the bytes are complete only after it.
  sf_close(file);
  return out.bytes;
}

// A song may last 15 minutes, whatever its sample rate.
TEST(Audio, ASoundLongerThanASongMayBeGivesNoClip) {
  const TestApp app;
  // The short sound shows that this format and rate are accepted, so the refusal of the 905 second
  // one comes from its length.
  const auto shortOne = Clip::FromBytes("short", SilentOgg(8000, 1));
  ASSERT_TRUE(shortOne);
  EXPECT_NEAR(shortOne->Length(), 1.0f, 0.01f);
  EXPECT_FALSE(Clip::FromBytes("long", SilentOgg(8000, 15 * 60 + 5)));
}

// A downloaded song is swept at the scene changes as a built-in one is, and is decoded from its bytes again.
TEST(Audio, ADownloadedSongNothingPlaysGivesUpItsSamplesToo) {
  const TestApp app;
  const ClipRef song = Clip::FromBytes("downloaded", SilentOgg(8000, 25));
  const ClipRef effect = Clip::FromBytes("short", SilentOgg(8000, 5));
  Loader::FinishAll();
  for (int change = 0; change < 3; ++change) Resources::ForgetUnused({});
  EXPECT_EQ(song->Buffer(false), nullptr) << "forgotten, and decoding again";
  EXPECT_NE(effect->Buffer(false), nullptr);
  Loader::FinishAll();
  EXPECT_NE(song->Buffer(false), nullptr);
}

// The device pulls whole buffers, and its crystal is a little off the computer's.
TEST(Clock, SmoothedTimeStaysWithTheAudio) {
  for (const int fps : {30, 60, 144}) {
    for (const double deviceSpeed : {0.999, 1.0, 1.001}) {
      Clock clock;
      std::minstd_rand random(fps);
      double wall = 0, played = 0, smoothed = 0, worst = 0;
      while (wall < 180) {
        // About once in five seconds a frame takes 0.2 seconds; the others last half to one and a
        // half times their share, 8 to 25 milliseconds at 60 fps.
        const double frame = random() % (fps * 5) == 0 ? 0.2 : (0.5 + random() % 1000 / 1000.0) / fps;
        wall += frame;
        played = std::floor(wall * deviceSpeed * kSampleRate / 256) * 256 / kSampleRate;
        clock.Advance(frame, played);
        ASSERT_GE(clock.smoothDelta, 0);
        smoothed += clock.smoothDelta;
        worst = std::max(worst, std::abs(smoothed - played));
      }
      EXPECT_LT(std::abs(smoothed - played), 0.010) << fps << " fps";
      EXPECT_LT(worst, 0.012) << fps << " fps";
    }
  }
}

TEST(Clock, RunsOnWhenTheDeviceStalls) {
  Clock clock;
  // The device's time stays at 0 for ten seconds of frames; the clock may lose about one second of
  // them, but has to go on without the device.
  for (int i = 0; i < 600; ++i) clock.Advance(1.0 / 60, 0);
  EXPECT_GT(clock.now, 8.9);
}

}  // namespace
}  // namespace support
