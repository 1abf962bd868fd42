/*
 * Decodes the shipped audio and measures it against the JSON that describes it. Stems are checked
 * one by one for length, loudness and a smooth seam, then together for the loudest mix of seven.
 * Songs are checked in list order, comparing the loudness on both sides of each charted start.
 * Samples are interleaved in pairs, so a frame index is doubled to reach its samples.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/audio/clip.h"
#include "engine/storage/record_json.h"
#include "support/player.h"

namespace support {
namespace {

using Samples = std::vector<std::int16_t>;

Samples Decoded(const std::string& file) { return Clip::Decode(Resources::Bytes(file).value()).value(); }

// Of the whole range, between two frames.
double Rms(const Samples& samples, std::size_t from, std::size_t to) {
  // Frames 10 to 12 cover samples 20 to 23, four in all. The range must not be empty, as the sum
  // is divided by its size.
  double sum = 0;
  for (std::size_t i = from * 2; i < to * 2; ++i) sum += static_cast<double>(samples.at(i)) * samples[i];
  return std::sqrt(sum / static_cast<double>((to - from) * 2)) / 32767;
}

TEST(Stems, AreSeamlessLoopsOfWhichNoSevenClip) {
  const TestApp app;
  for (const std::string phase : {"Phase 1", "Phase 2"}) {
    const Json data = ParseJson(Resources::Text("Purrloop/PhaseData/" + phase).value());
    const std::vector<std::string> files = Resources::List("Purrloop/Audios/" + phase + "/");
    ASSERT_EQ(files.size(), data["instruments"].size());
    std::vector<Samples> stems;
    for (const std::string& file : files) {
      // The number of stems decoded so far is the index of this file's instrument, so this check
      // has to come before the stem is added. It also ties the order of the listing to the order
      // of the instruments.
      EXPECT_TRUE(file.ends_with(" " + data["instruments"][stems.size()]["name"].get<std::string>() + ".ogg")) << file;
      const Samples& stem = stems.emplace_back(Decoded(file));
      const std::size_t size = stem.size();
      ASSERT_EQ(size / 2, std::lround(data["refreshTime"].get<double>() * kSampleRate)) << file;
      EXPECT_GT(Rms(stem, 0, size / 2), 0.01) << file;
      // The step over the seam is no larger than the steps of the 5 ms around it.
      const auto step = [&](std::size_t i) { return std::abs(stem[i % size] - stem[(i - 2) % size]); };
      // Starting at 100 allows a seam step of up to 200 even where the sound around it is almost
      // still.
      int around = 100;
      // Starts at 2 to keep the seam's own steps, size and size + 1, out of the measure they are
      // judged by.
      for (std::size_t i = 2; i < 240; ++i) around = std::max({around, step(size + i), step(size - i)});
      EXPECT_LE(std::max(step(size), step(size + 1)), around * 2) << file;
    }
    int worst = 0;
    for (std::size_t i = 0; i < stems[0].size(); ++i) {
      std::array<int, 10> values{};
      // Takes one value per stem at the same moment. The equal lengths asserted above let the
      // first stem's size serve for the others, and the array has room for ten stems.
      std::ranges::transform(stems, values.begin(), [i](const Samples& stem) { return stem[i]; });
      std::ranges::sort(values);
      // Once sorted, the lowest seven and the highest seven bound the sum of any seven stems, so
      // no combination needs trying. Ten values of 5000 would give 35000, which is over the limit.
      worst = std::max(
          {worst, -std::reduce(values.begin(), values.begin() + 7), std::reduce(values.end() - 7, values.end())});
    }
    EXPECT_LT(worst, 32767) << phase;
  }
}

// The songs get faster down the list, and the sound swells at `onsetShare` of a chart's events.
void ExpectChartsToFollowTheirSound(const std::string& list, const std::string& folder, double onsetShare) {
  const TestApp app;
  const Json catalogue = ParseJson(Resources::Text(list).value());
  double lastTile = 1;
  for (const Json& song : catalogue["ListSong"]) {
    const std::string path = folder + song["SongNameDownload"].get<std::string>();
    SCOPED_TRACE(path);
    const Json chart = ParseJson(Resources::Text(path).value());
    const Samples clip = Decoded(path + "_clip.ogg");
    const double tile = chart["DurationNote"], seconds = static_cast<double>(clip.size()) / 2 / kSampleRate;
    // The exchange hands back the previous song's tile length while storing this one. Two equal
    // lengths fail, and the first song must be below 1.
    EXPECT_LT(tile, std::exchange(lastTile, tile));
    EXPECT_TRUE(seconds >= 50 && seconds <= 90) << seconds;
    EXPECT_NEAR(std::ranges::max(clip) / 32767.0, 0.87, 0.08);

    double lastEnd = 0;
    std::size_t onsets = 0;
    for (const Json& event : chart["eventList"]) {
      const double start = event["StartTime"], end = event["EndTime"];
      // An event may begin up to 2 ms before the previous one ends.
      EXPECT_GE(start, std::exchange(lastEnd, end) - 0.002);
      EXPECT_LE(end - start, 6 * tile + 0.002);
      const auto frame = static_cast<std::size_t>(start * kSampleRate);
      // Counts a start as heard when the 2400 frames from it are louder than the 2400 before it.
      onsets += Rms(clip, frame, frame + 2400) > Rms(clip, frame - 2400, frame);
    }
    // With 200 events and a share of 0.9, more than 180 must be heard. An empty chart fails, as 0
    // is not above 0.
    EXPECT_GT(onsets, chart["eventList"].size() * onsetShare);
  }
}

TEST(PawkeysSongs, HaveChartsThatFollowTheirSound) { ExpectChartsToFollowTheirSound("ListSongServers", "Music/", 0.9); }

// Sung notes run into each other more than struck ones.
TEST(YumbleSongs, HaveChartsThatFollowTheirSound) {
  ExpectChartsToFollowTheirSound("YB_ListSongServers", "YumbleMusic/", 0.8);
}

}  // namespace
}  // namespace support
