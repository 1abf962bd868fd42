/*
 * Plans the sound effects from two kinds of source: tunes in .abc files, performed from their
 * scores, and voices in .json files, which Sing builds from keys. Both go through EffectJob, which
 * trims the sound, levels it and writes the clip. The name alone makes the job's key, so a tune
 * and a voice may not share one: RunJobs refuses the second.
 */
#include "effects.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "synth.h"

namespace bake {
namespace {

// Seconds, pitch (Hz), the mouth's two resonances (Hz), level, and the share of breath.
using VoiceKey = std::array<double, 6>;

// A filter whose state runs on from sample to sample, so each sound needs fresh ones, fed in
// order. Dividing by the sharpness keeps the gain at the resonance near 1, however narrow it is.
struct Resonance {
  double Filter(double input, double hertz, double sharpness) {
    const double step = 2 * std::sin(std::numbers::pi * hertz / kRate);
    low += step * band;
    band += step * (input - low - band / sharpness);
    return band / sharpness;
  }
  double low = 0, band = 0;
};

// A buzz and some breath through the resonances of a small mouth, gliding from key to key.
Sound Sing(const std::vector<VoiceKey>& keys) {
  // The last key's time is the length. An empty list throws here, as size() - 1 wraps to an index
  // that at() refuses.
  Sound sound(FramesOf(keys.at(keys.size() - 1)[0]));
  std::minstd_rand noise;
  Resonance first, second, third;
  double phase = 0;
  for (std::size_t frame = 0, key = 0; frame < sound.Frames(); ++frame) {
    const double time = static_cast<double>(frame) / kRate;
    while (keys.at(key + 1)[0] <= time) ++key;
    // With keys at 0 and 0.5 seconds, the frame at 0.125 is 0.25 of the way along.
    const double along = (time - keys[key][0]) / (keys[key + 1][0] - keys[key][0]);
    const auto now = [&](int field) { return std::lerp(keys[key][field], keys[key + 1][field], along); };
    const double pitch = now(1) * (1 + 0.012 * std::sin(time * 2 * std::numbers::pi * 7));
    // The phase is summed frame by frame, so a gliding pitch bends the wave without jumps.
    phase += 2 * std::numbers::pi * pitch / kRate;
    double buzz = 0;
    for (int harmonic = 1; harmonic * pitch < 7000; ++harmonic) buzz += std::sin(phase * harmonic) / harmonic;
    // The noise runs from -4 to 4, and its default seed makes it the same on each bake. A breath
    // of 0 leaves only the buzz, 1 only the noise.
    const double source = std::lerp(buzz, static_cast<double>(noise() % 2001) / 250 - 4, now(5));
    const double voiced =
        first.Filter(source, now(2), 4) + 0.8 * second.Filter(source, now(3), 6) + 0.25 * third.Filter(source, 4200, 6);
    sound.samples[frame * 2] = sound.samples[frame * 2 + 1] = static_cast<float>(voiced * now(4));
  }
  return sound;
}

Job EffectJob(const fs::path& file, const std::string& name, const std::string& input, std::function<Sound()> make) {
  const std::string path = "Sounds/" + name;
  return {file, path, input, [=](const fs::path& resources) {
            Sound sound = make();
            sound.TrimSilentEnd();
            // Dividing by the peak means that the keys' levels shape a voice but do not set how
            // loud its clip is.
            sound.Scale(Gain(-2) / sound.Peak());
            Outputs outputs;
            WriteClip(sound, resources, path, outputs);
            return outputs;
          }};
}

}  // namespace

void PlanEffects(const fs::path& folder, std::vector<Job>& jobs) {
  ForEachSource(folder, ".abc", [&](const fs::path& file) {
    for (const Tune& tune : ReadTunes(file)) {
      jobs.push_back(EffectJob(file, tune.title, tune.text, [tune] { return Perform(tune, Score(tune)); }));
    }
  });
  ForEachSource(folder, ".json", [&](const fs::path& file) {
    const Json voices = Json::parse(ReadFile(file));
    for (const auto& [name, json] : voices.items()) {
      const auto keys = json.get<std::vector<VoiceKey>>();
      jobs.push_back(EffectJob(file, name, json.dump(), [keys] { return Sing(keys); }));
    }
  });
}

}  // namespace bake
