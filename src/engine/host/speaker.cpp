/*
 * Pulls sound out of the mixer in one of two ways: SDL's audio thread asks for it through a
 * callback, or SilentSpeaker mixes as much as the elapsed time calls for. Speaker falls back on
 * the second when it has no working device, so the mixer moves on regardless.
 */
#include "engine/host/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 256;

// The system's sound libraries print many lines when they find no card. Other threads' lines meanwhile go too.
class QuietErrors {
 public:
  // m_original is initialised before this body runs, so it still refers to the real stderr.
  QuietErrors() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietErrors() {
    dup2(m_original, STDERR_FILENO);
    close(m_original);
  }

 private:
  int m_original = dup(STDERR_FILENO);
};

}  // namespace

std::span<const float> SilentSpeaker::Advance(double seconds) {
  m_owed += seconds * kSampleRate;
  // The rounding error is carried over: when 367.5 frames are due each time, the first call mixes
  // 368 and leaves -0.5, and the next mixes 367.
  const double frames = std::max(0.0, std::round(m_owed));
  m_owed -= frames;
  m_block.resize(static_cast<std::size_t>(frames) * 2);
  Mixer::Get().Mix(m_block);
  return m_block;
}

Speaker::Speaker(Mixer& mixer) {
  SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kBufferFrames};
  format.userdata = &mixer;
  format.callback = [](void* mixer, Uint8* out, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(out), bytes / sizeof(float)});
  };
  {
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  }
  if (!m_device) std::fputs("No sound device was found; playing without sound.\n", stderr);
}

void Speaker::Play() const {
  if (m_device) SDL_PauseAudioDevice(m_device, 0);
}

Speaker::~Speaker() {
  if (m_device) SDL_CloseAudioDevice(m_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Advance(double seconds) {
  // A device can also stop after it was opened. The cap keeps a long gap from being mixed in one
  // huge block: 60 seconds become 5.
  if (!m_device || SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED) m_silent.Advance(std::min(seconds, 5.0));
}

}  // namespace engine
