/*
 * Renders the tunes of one .abc file as loops of equal length that can sound together, and plans a
 * job that writes each as a clip. Every tune is performed on its own thread, folded into a loop
 * and levelled; then all stems of the file are limited as one. RenderStems keeps the result for
 * the life of the program, so later calls for the same file get the same vector.
 */
#include "stems.h"

#include <fmt/core.h>

#include <algorithm>
#include <future>
#include <mutex>

#include "synth.h"

namespace bake {
namespace {

constexpr std::size_t kBandSize = 7;  // the most stems that sound at once
constexpr float kBandCeiling = 0.88f;
constexpr float kLoudness = -22, kStemCeiling = 0.42f;

Stem RenderStem(const Tune& tune) {
  const Score score(tune);
  const double seconds = score.beat * kBeatsInLoop;
  // At a beat of 0.5 s the loop lasts 8 s. Only events must fit in it; the ringing tail may run
  // over and is folded back.
  if (score.events.back().time > seconds + 0.01) throw std::runtime_error(tune.title + " is longer than four bars");
  Sound loop = Perform(tune, score);
  loop.FoldInto(FramesOf(seconds));
  // Measured after the fold, since the tail adds to the level. A "level" of 3 aims for -19 dB
  // instead of -22.
  loop.Scale(Gain(kLoudness + static_cast<float>(tune.Number("level", 0)) - loop.Loudness()));
  loop.Limit(kStemCeiling, true);
  return {tune.title, std::move(loop)};
}

// Dips all stems together wherever the worst band that can be made of them would clip.
void LimitTogether(std::vector<Stem>& stems) {
  Sound worst(stems.front().loop.Frames());
  std::vector<float> values(stems.size());
  for (std::size_t i = 0; i < worst.samples.size(); ++i) {
    // The stems must match the first in length; at() throws when one is shorter.
    std::ranges::transform(stems, values.begin(), [i](const Stem& stem) { return stem.loop.samples.at(i); });
    std::ranges::sort(values);
    float low = 0, high = 0;
    // Sums the lowest and the highest values apart: -0.5, 0.2 and 0.3 give 0.5 both ways.
    for (std::size_t k = 0; k < std::min(kBandSize, values.size()); ++k) {
      low += std::min(0.0f, values[k]);
      high += std::max(0.0f, values[values.size() - 1 - k]);
    }
    // The small floor keeps the division below away from zero.
    worst.samples[i] = std::max({high, -low, 1e-6f});
  }
  Sound limited = worst;
  limited.Limit(kBandCeiling, true);
  for (Stem& stem : stems) {
    // The ratio is the limiter's gain for that sample. All stems get the same one, so their
    // balance stays.
    for (std::size_t i = 0; i < worst.samples.size(); ++i)
      stem.loop.samples[i] *= limited.samples[i] / worst.samples[i];
  }
}

std::vector<Stem> RenderPhase(const fs::path& file) {
  std::vector<std::future<Stem>> rendering;
  // async copies the tune, so the thread does not depend on the list this loop walks.
  for (const Tune& tune : ReadTunes(file)) rendering.push_back(std::async(std::launch::async, RenderStem, tune));
  std::vector<Stem> stems;
  // Collected in the order of the file, whichever finishes first; get() also rethrows a failure.
  for (auto& stem : rendering) stems.push_back(stem.get());
  LimitTogether(stems);
  return stems;
}

}  // namespace

const std::vector<Stem>& RenderStems(const fs::path& file) {
  static std::mutex mutex;
  static std::map<fs::path, std::shared_future<std::vector<Stem>>> phases;
  std::unique_lock lock(mutex);
  // The canonical path makes different spellings of one file share an entry.
  auto& phase = phases[fs::weakly_canonical(file)];
  if (!phase.valid()) phase = std::async(std::launch::async, RenderPhase, file);
  // The lock is released before the wait so that other files can start meanwhile. The map keeps
  // its own copy of the future, which keeps the returned reference valid.
  const auto result = phase;
  lock.unlock();
  return result.get();
}

void PlanStems(const fs::path& folder, std::vector<Job>& jobs) {
  ForEachSource(folder, ".abc", [&](const fs::path& file) {
    const std::string output = "Purrloop/Audios/" + file.stem().string();
    jobs.push_back({file, output, ReadFile(file), [=](const fs::path& resources) {
                      Outputs outputs;
                      // WriteClip adds one output per stem, so the size numbers the clips 01, 02
                      // and so on.
                      for (const Stem& stem : RenderStems(file)) {
                        const std::string path =
                            fmt::format("{}/{:02} {}", output, outputs.size() + 1, stem.instrument);
                        WriteClip(stem.loop, resources, path, outputs);
                      }
                      return outputs;
                    }});
  });
}

}  // namespace bake
