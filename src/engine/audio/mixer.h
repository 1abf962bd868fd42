#pragma once

#include <mutex>
#include <span>

#include "engine/audio/clip.h"

namespace engine {

// What a voice wants of the mixer. The main thread changes it freely; Mixer::Commit makes it heard.
struct Channel {
  enum class State { Stopped, Playing, Paused };

  ClipRef clip;
  State state = State::Stopped;
  bool loop = false;
  float volume = 1, pitch = 1;
  bool mute = false;
  std::int64_t position = 0;  // in the clip's samples, as read at the start of the frame or as set since
  bool restarts = false, seeks = false;

  // The mixer's own.
  unsigned source = 0;
  std::shared_ptr<const unsigned> sourceBuffer;  // the clip's, bound to the source
  bool sourcePaused = false;
};

// Mixes all channels to 48 kHz stereo. Positions are read once, at the start of a frame, and a frame's commands are
// applied together at its end, so a seek to another channel's position is exact however much was mixed in between.
class Mixer {
 public:
  static Mixer& Get();
  // Does the slow part of making the next mixer. Any thread, while there is no app.
  static void Prepare();
  Mixer();
  ~Mixer();

  // It is dropped once it is stopped and nothing else holds it.
  std::shared_ptr<Channel> NewChannel();
  // Any thread.
  std::shared_ptr<const unsigned> NewBuffer(const std::vector<std::int16_t>& stereo, int rate);

  // Gives the seconds mixed so far.
  double ReadPositions();
  void Commit();
  void SetFrozen(bool frozen);
  // Fills left and right samples in turn. Any thread.
  void Mix(std::span<float> stereo);

 private:
  void Apply(Channel& channel, std::int64_t mixedSinceReading);

  struct Device;
  static std::shared_ptr<Device>& Prepared();

  std::shared_ptr<Device> m_device;
  std::vector<std::shared_ptr<Channel>> m_channels;
  std::mutex m_mutex;
  std::int64_t m_mixed = 0, m_mixedAtReading = 0;
  bool m_frozen = false;
};

}  // namespace engine
