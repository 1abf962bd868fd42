#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

// Stands in for a sound device: runs the mixer for as long as the frames last.
class SilentSpeaker {
 public:
  // Gives what was mixed.
  std::span<const float> Advance(double seconds);

 private:
  double m_owed = 0;  // samples
  std::vector<float> m_block;
};

class Mixer;

// The sound device, which pulls from the mixer on a thread of its own. Without one it says so once and stays silent.
// It may be opened on another thread than the frames'.
class Speaker {
 public:
  explicit Speaker(Mixer& mixer);
  ~Speaker();

  // Starts pulling; until then the mixer is the caller's to keep in time.
  void Play() const;

  // Call every frame: keeps the mixer in time when there is no device, or no longer one.
  void Advance(double seconds);

 private:
  std::uint32_t m_device = 0;
  SilentSpeaker m_silent;
};

}  // namespace engine
