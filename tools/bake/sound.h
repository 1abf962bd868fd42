#pragma once

#include "job.h"

namespace bake {

inline constexpr int kRate = 48000;

// Left and right samples in turn.
struct Sound {
  Sound() = default;
  explicit Sound(std::size_t frames) : samples(frames * 2) {}

  std::size_t Frames() const { return samples.size() / 2; }
  float Peak() const;
  // The level in dB of the parts that sound, weighted roughly as the ear hears it.
  float Loudness() const;

  void Scale(float gain);
  // Grows to hold `other`.
  void Add(const Sound& other, std::size_t atFrame = 0, float gain = 1);
  // Lays everything after `frames` back over the start.
  void FoldInto(std::size_t frames);
  // Turns the level down around each peak above `ceiling`. A loop's end and start count as neighbours.
  void Limit(float ceiling, bool isLoop = false);
  void FadeOut(std::size_t frames);
  void TrimSilentEnd();
  // Brings a finished piece to the common loudness, with peaks near -1 dB.
  void Master();

  std::vector<float> samples;
};

float Gain(float decibels);
std::size_t FramesOf(double seconds);

// Writes `path` + ".ogg" and adds it to the outputs.
void WriteClip(const Sound& sound, const fs::path& resources, const std::string& path, Outputs& outputs);

}  // namespace bake
