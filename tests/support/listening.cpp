/*
 * Records the app's mixed output and finds which part of a clip it plays. HeardIn works in two
 * passes: it first slides the loudness rises of the recording along those of the clip in
 * millisecond steps, then compares the samples themselves around the best place. The first pass
 * makes a two-second search cheap, and the second gives the exact time and the share of foreign
 * sound. Recordings and clips are both interleaved stereo, so a frame is two samples.
 */
#include "support/listening.h"

#include "core/game_data_file_path.h"
#include "engine/audio/clip.h"
#include "engine/storage/resources.h"

namespace support {
namespace {

constexpr std::ptrdiff_t kHop = kSampleRate / 1000;  // frames in a millisecond

// The two channels of a frame added, at the scale of the mixed output.
double Mono(const std::vector<float>& stereo, std::ptrdiff_t frame) {
  return stereo[2 * frame] + stereo[2 * frame + 1];
}
double Mono(const std::vector<std::int16_t>& stereo, std::ptrdiff_t frame) {
  return (stereo[2 * frame] + stereo[2 * frame + 1]) / 32768.0;
}

// How much louder the sound's changes are in each millisecond than 3 ms before, in dB: a note's start is a jump.
template <class Samples>
std::vector<double> Rises(const Samples& stereo, std::ptrdiff_t first, std::ptrdiff_t frames) {
  std::vector<double> level;
  for (std::ptrdiff_t hop = first; hop + kHop <= first + frames; hop += kHop) {
    double energy = 0;
    // Frame 0 has no frame before it to differ from, so the sum starts at 1.
    for (std::ptrdiff_t frame = std::max<std::ptrdiff_t>(hop, 1); frame < hop + kHop; ++frame) {
      const double change = Mono(stereo, frame) - Mono(stereo, frame - 1);
      energy += change * change;
    }
    // The small addend keeps silence at -100 dB, where a bare logarithm would give minus infinity.
    level.push_back(10 * std::log10(energy + 1e-10));
  }
  std::vector<double> rises(level.size());
  for (std::size_t i = 3; i < level.size(); ++i) rises[i] = std::max(0.0, level[i] - level[i - 3]);
  return rises;
}

}  // namespace

Heard HeardIn(const std::vector<float>& recorded, double from, double seconds, const std::vector<std::int16_t>& clip,
              double near) {
  const auto frames = static_cast<std::ptrdiff_t>(seconds * kSampleRate);
  const auto start = static_cast<std::ptrdiff_t>(from * kSampleRate);
  const auto clipFrames = static_cast<std::ptrdiff_t>(clip.size() / 2);
  if (start < 0 || 2 * (start + frames) > static_cast<std::ptrdiff_t>(recorded.size())) {
    throw std::runtime_error("that stretch was not recorded");
  }
  const auto searchFrom = std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>((near - 1) * kSampleRate));
  // Leaves one hop free at the clip's end, because the second pass looks up to a hop beyond the
  // best place.
  const auto searchTo = std::min(clipFrames - frames - kHop, static_cast<std::ptrdiff_t>((near + 1) * kSampleRate));
  if (searchTo <= searchFrom) throw std::runtime_error("the clip is too short for that");

  const std::vector<double> heard = Rises(recorded, start, frames);
  const std::vector<double> played = Rises(clip, searchFrom, searchTo - searchFrom + frames);
  std::ptrdiff_t best = 0;
  double bestScore = -1;
  for (std::size_t lag = 0; lag + heard.size() <= played.size(); ++lag) {
    double both = 0, power = 1e-9;
    for (std::size_t i = 0; i < heard.size(); ++i) {
      both += heard[i] * played[lag + i];
      power += played[lag + i] * played[lag + i];
    }
    // Dividing by the clip's power keeps a busy passage from winning by size alone. The
    // recording's own power is the same at each lag and can be left out.
    if (const double score = both / std::sqrt(power); score > bestScore) {
      bestScore = score;
      best = searchFrom + static_cast<std::ptrdiff_t>(lag) * kHop;
    }
  }

  Heard found;
  for (std::ptrdiff_t at = std::max<std::ptrdiff_t>(1, best - kHop); at <= std::min(best + kHop, clipFrames - frames);
       ++at) {
    double both = 0, output = 1e-12, expected = 1e-12;
    for (std::ptrdiff_t i = 0; i < frames; ++i) {
      const double a = Mono(recorded, start + i), b = Mono(clip, at + i);
      both += a * b, output += a * a, expected += b * b;
    }
    // One minus the squared correlation, which ignores volume: a clip played at two thirds of its
    // level may give both 6, output 4 and expected 9, so 1 - 36 / 36 = 0. When nothing matches,
    // the result keeps its default of 1.
    if (const double foreign = 1 - both * both / (output * expected); foreign < found.foreign) {
      found = {.clipTime = static_cast<double>(at) / kSampleRate, .foreign = foreign};
    }
  }
  return found;
}

std::vector<float> Record(TestApp& app, const Action& play) {
  app.recorded.clear();
  app.recording = true;
  play();
  app.recording = false;
  return app.recorded;
}

std::vector<float> Listen(TestApp& app, double seconds) {
  return Record(app, [&] { app.Step(seconds); });
}

float Peak(const std::vector<float>& samples) {
  if (samples.empty()) throw std::runtime_error("nothing was recorded");
  // The projection only steers the comparison and max returns the sample itself, perhaps -0.8,
  // hence the outer abs.
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

std::vector<std::int16_t> Decoded(const std::string& file) {
  return Clip::Decode(Resources::Bytes(file).value()).value();
}

std::vector<std::int16_t> StemOf(const std::string& instrument) {
  for (const std::string& file : Resources::List(Harlune::GameDataFilePath::PHASE_SOUND_PATH)) {
    // The leading space makes the name match as a whole word: "Guitar" does not find
    // "BassGuitar.ogg".
    if (file.ends_with(" " + instrument + ".ogg")) return Decoded(file);
  }
  throw std::runtime_error("no stem " + instrument);
}

}  // namespace support
