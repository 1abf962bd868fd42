/*
 * Holds the operations on interleaved stereo samples and the writer that encodes them as Ogg
 * Vorbis. Positions and lengths are given in frames, and a frame is two floats, hence the many
 * factors of 2. Master measures with Loudness and Peak, scales, then leaves what is over the
 * ceiling to Limit. WriteClip refuses near silence and throws if the file cannot be opened or
 * fully written.
 */
#include "sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace bake {

float Gain(float decibels) { return std::pow(10.0f, decibels / 20); }
std::size_t FramesOf(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Averages the energy of blocks of 0.2 s, both sides together, and leaves out blocks under a
// fortieth of the loudest, about 16 dB down. Pauses therefore do not pull the result down.
float Sound::Loudness() const {
  constexpr std::size_t kBlock = kRate / 5;
  std::vector<double> blocks(Frames() / kBlock + 1);
  float rumble[2] = {}, body[2] = {};
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Less of what lies below 60 Hz, more of what lies above 1.5 kHz.
    rumble[i % 2] += (samples[i] - rumble[i % 2]) * 0.008f;
    body[i % 2] += (samples[i] - body[i % 2]) * 0.18f;
    const double weighted = samples[i] - rumble[i % 2] + 0.7f * (samples[i] - body[i % 2]);
    blocks[i / 2 / kBlock] += weighted * weighted / (2 * kBlock);
  }
  const double gate = std::ranges::max(blocks) / 40;
  // The tiny start value keeps the logarithm finite: silence comes out near -120 dB. The loudest
  // block passes its own gate, so count is at least 1.
  double sum = 1e-12, count = 0;
  for (const double block : blocks) {
    if (block >= gate) sum += block, ++count;
  }
  return static_cast<float>(10 * std::log10(sum / count));
}

void Sound::Scale(float gain) {
  for (float& sample : samples) sample *= gain;
}

void Sound::Add(const Sound& other, std::size_t atFrame, float gain) {
  samples.resize(std::max(samples.size(), atFrame * 2 + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[atFrame * 2 + i] += other.samples[i] * gain;
}

// Needs `frames` above 0. With 4 frames, sample 9 lands on 9 % 8 = 1 and stays on the right side.
// A tail longer than the loop wraps round several times, and a shorter sound is padded with
// silence.
void Sound::FoldInto(std::size_t frames) {
  for (std::size_t i = frames * 2; i < samples.size(); ++i) samples[i % (frames * 2)] += samples[i];
  samples.resize(frames * 2);
}

void Sound::Limit(float ceiling, bool isLoop) {
  constexpr float kAttack = 1 / (0.002f * kRate), kRelease = 1 / (0.04f * kRate);
  const std::size_t frames = Frames(), steps = isLoop ? frames * 2 : frames;
  std::vector<float> gains(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // One gain serves both sides of a frame, so a peak on one side does not shift the stereo
    // image.
    gains[i] = ceiling / std::max({ceiling, std::abs(samples[i * 2]), std::abs(samples[i * 2 + 1])});
  }
  // Lets a gain rise above its neighbour's only by a share of the gap to 1. Beside a gain of 0.5
  // the attack allows 0.5 + 0.5 / 96, about 0.505. Gains are only ever lowered here, so the
  // ceiling still holds.
  const auto follow = [&](std::size_t from, std::size_t to, float rate) {
    gains[to % frames] = std::min(gains[to % frames], gains[from % frames] + (1 - gains[from % frames]) * rate);
  };
  // Forward for the release, backward for the attack. A loop goes round twice so that a dip at one
  // end carries over the seam.
  for (std::size_t i = 1; i < steps; ++i) follow(i - 1, i, kRelease);
  for (std::size_t i = steps; i > 1; --i) follow(i - 1, i - 2, kAttack);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gains[i / 2];
}

void Sound::FadeOut(std::size_t frames) {
  const std::size_t count = std::min(frames * 2, samples.size());
  for (std::size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
}

void Sound::TrimSilentEnd() {
  // In an all-zero sound the floor is 0 and nothing is below it, so the length stays.
  const float floor = Peak() * Gain(-50);
  while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
  // The loop above may stop between left and right; 5 samples left become 4.
  samples.resize(Frames() * 2);
  FadeOut(FramesOf(0.02));
}

void Sound::Master() {
  const float ceiling = Gain(-1.3f);
  // Takes the larger gain, so the peak reaches at least the ceiling. At -20 dB with a peak of 0.5,
  // loudness asks for 1.58 and the peak for 1.72; 1.72 wins.
  Scale(std::max(Gain(-16 - Loudness()), ceiling / Peak()));
  Limit(ceiling);
}

void WriteClip(const Sound& sound, const fs::path& resources, const std::string& path, Outputs& outputs) {
  if (!(sound.Peak() > 0.001f)) throw std::runtime_error(path + " is silent");
  const fs::path file = resources / (path + ".ogg");
  fs::create_directories(file.parent_path());
  SF_INFO format{.samplerate = kRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  static std::mutex opening;  // the library keeps its last opening error in a global
  std::unique_lock lock(opening);
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> out(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
  lock.unlock();
  double quality = 0.6;
  // The comma drops the command's result, so `ok` tells only whether the file opened.
  bool ok = out && (sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality), true);
  // The encoder puts what it is given on the stack.
  for (std::size_t at = 0; ok && at < sound.Frames(); at += 4096) {
    const auto count = static_cast<sf_count_t>(std::min<std::size_t>(4096, sound.Frames() - at));
    ok = sf_writef_float(out.get(), &sound.samples[at * 2], count) == count;
  }
  if (!ok) throw std::runtime_error("cannot write " + file.string());
  outputs[path + ".ogg"] = {{"frames", sound.Frames()}};
}

}  // namespace bake
