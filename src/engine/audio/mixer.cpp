/*
 * Renders the channels through an OpenAL Soft loopback device, which produces samples only when
 * Mix asks for them. In a frame, ReadPositions copies the device's state into the channels, voices
 * then change the channels without touching OpenAL, and Commit hands each channel to Apply. Mix
 * may run on another thread in between, so these steps share one mutex. The count of mixed sample
 * pairs serves as the clock and tells Apply how far the sound has moved since the reading.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/app_state.h"
#include "engine/host/platform.h"

namespace engine {
namespace {

// Only the loopback device is used, so the library need not look for a sound server. Set before any thread runs.
[[maybe_unused]] const int kNoOwnDevices = setenv("ALSOFT_DRIVERS", "null", 0);

// The source goes before the buffer reference, because OpenAL refuses to delete a buffer that is
// still bound to a source.
void Release(Channel& channel) {
  if (channel.source) alDeleteSources(1, &channel.source);
  channel.source = 0;
  channel.sourceBuffer.reset();
}

// Rounds off the peaks where effects land on a full band.
float SoftClip(float sample) {
  constexpr float kKnee = 0.92f;
  // Up to 0.92 a sample passes unchanged; beyond that it bends towards 1. An input of 1.0 is 0.08
  // over, so it gives 0.92 + 0.08 * tanh(1), about 0.981.
  const float over = std::abs(sample) - kKnee;
  return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

}  // namespace

struct Mixer::Device {
  Device() : device(alcLoopbackOpenDeviceSOFT(nullptr)) {
    const ALCint format[][2] = {{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT},
                                {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
                                {ALC_FREQUENCY, kSampleRate},
                                {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE},
                                {ALC_MAX_AUXILIARY_SENDS, 0},
                                {0, 0}};
    context = device ? alcCreateContext(device, format[0]) : nullptr;
    // Without a device or a context there is nothing to mix with, so construction fails here.
    if (!context) throw std::runtime_error("cannot start the mixer");
    alcMakeContextCurrent(context);
  }
  // A context must not be current when it is destroyed, and a device is closed after its contexts.
  ~Device() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }
  ALCdevice* device;
  ALCcontext* context;
};

Mixer& Mixer::Get() { return AppState<Mixer>(); }

// Holds a device between Prepare and the next Mixer, whose constructor moves it out, so that no
// two mixers share one.
std::shared_ptr<Mixer::Device>& Mixer::Prepared() {
  static std::shared_ptr<Device> device;
  return device;
}

void Mixer::Prepare() {
  if (!Prepared()) Prepared() = std::make_shared<Device>();
}

Mixer::Mixer() {
  Prepare();
  m_device = std::move(Prepared());
}

Mixer::~Mixer() {
  for (const auto& channel : m_channels) Release(*channel);
}

std::shared_ptr<Channel> Mixer::NewChannel() { return m_channels.emplace_back(std::make_shared<Channel>()); }

// The deleter holds the device weakly, so a clip may keep its buffer longer than the mixer lives:
// once the device is gone, only the heap cell with the name is freed.
std::shared_ptr<const unsigned> Mixer::NewBuffer(const std::vector<std::int16_t>& stereo, int rate) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(), static_cast<ALsizei>(stereo.size() * 2), rate);
  return {new unsigned(buffer), [device = std::weak_ptr(m_device)](const unsigned* name) {
            if (!device.expired()) alDeleteBuffers(1, name);
            delete name;
          }};
}

double Mixer::ReadPositions() {
  const std::scoped_lock lock(m_mutex);
  for (const auto& channel : m_channels) {
    // A pending restart or seek has not reached the source yet, so reading it now would overwrite
    // the position that was just asked for.
    if (!channel->source || channel->restarts || channel->seeks || channel->state != Channel::State::Playing) continue;
    ALint state = 0, position = 0;
    alGetSourcei(channel->source, AL_SOURCE_STATE, &state);
    alGetSourcei(channel->source, AL_SAMPLE_OFFSET, &position);
    channel->position = position;
    // The source stops by itself at the end of a clip that does not loop; this is how the voice
    // learns of it.
    if (state == AL_STOPPED) channel->state = Channel::State::Stopped;
  }
  m_mixedAtReading = m_mixed;
  return static_cast<double>(m_mixed) / kSampleRate;
}

void Mixer::Commit() {
  // Without real time, playing clips are waited for, so the result does not depend on how fast
  // they decode. This comes before the lock, so that Mix is not held up by decoding.
  if (!Platform::Get().isRealTime) {
    for (const auto& channel : m_channels) {
      if (channel->state == Channel::State::Playing) channel->clip->Buffer(true);
    }
  }
  std::vector<std::shared_ptr<const unsigned>> inUse;  // so that no large buffer is freed while the device waits
  // Taken after `inUse` is declared: locals die in reverse order, so the lock is released before
  // the last buffer references go.
  const std::scoped_lock lock(m_mutex);
  for (const auto& channel : m_channels) {
    if (channel->sourceBuffer) {
      inUse.push_back(channel->sourceBuffer);
      if (channel->clip) channel->clip->Buffer(false);  // counts as a use
    }
    Apply(*channel, m_mixed - m_mixedAtReading);
  }
  // A channel from PlayOnce is held by this list alone, yet it stays until its clip has ended.
  std::erase_if(m_channels, [](const auto& c) { return c.use_count() == 1 && c->state == Channel::State::Stopped; });
}

void Mixer::Apply(Channel& channel, std::int64_t mixedSinceReading) {
  // A restart drops the source, and the code below makes a new one that begins at the start of the
  // clip.
  if (channel.state == Channel::State::Stopped || channel.restarts) Release(channel);
  if (channel.state == Channel::State::Stopped) return;
  if (channel.state == Channel::State::Paused) {
    if (channel.source && !std::exchange(channel.sourcePaused, true)) alSourcePause(channel.source);
    return;
  }

  const Clip& clip = *channel.clip;
  const bool isNew = !channel.source;
  if (isNew) {
    std::shared_ptr<const unsigned> buffer = clip.Buffer(false);
    // The restart and seek flags stay set on this path, so a later Commit tries again with them.
    if (!buffer) return;  // it starts when it is decoded
    alGenSources(1, &channel.source);
    // When OpenAL has no source left to give, the sound is given up instead of being retried.
    if (!channel.source) {
      channel.state = Channel::State::Stopped;
      return;
    }
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(*buffer));
    channel.sourceBuffer = std::move(buffer);
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  alSourcei(channel.source, AL_LOOPING, channel.loop);
  alSourcef(channel.source, AL_GAIN, channel.mute ? 0 : channel.volume);
  alSourcef(channel.source, AL_PITCH, channel.pitch);
  if (channel.seeks) {
    const double speed = static_cast<double>(channel.pitch) * clip.rate / kSampleRate;
    // The position dates from the reading, so what was mixed since is added at the clip's own
    // speed. With 480 pairs mixed, pitch 1.5 and a 48 kHz clip, 47900 becomes 48620; in a clip of
    // 48000 frames that wraps to 620 when looping and otherwise stops at 47999.
    std::int64_t position = channel.position + std::llround(static_cast<double>(mixedSinceReading) * speed);
    position = channel.loop ? position % clip.frames : std::min(position, clip.frames - 1);
    alSourcei(channel.source, AL_SAMPLE_OFFSET, static_cast<ALint>(position));
  }
  // Playing a source that already plays would start it over, so this is done only for a new or
  // paused one. The exchange comes first so that the flag is cleared in both cases.
  if (std::exchange(channel.sourcePaused, false) || isNew) alSourcePlay(channel.source);
  channel.restarts = channel.seeks = false;
}

void Mixer::SetFrozen(bool frozen) {
  const std::scoped_lock lock(m_mutex);
  m_frozen = frozen;
}

void Mixer::Mix(std::span<float> stereo) {
  const std::scoped_lock lock(m_mutex);
  // While frozen, the count of mixed pairs stands still too, and with it the time that
  // ReadPositions gives.
  if (m_frozen || stereo.empty()) {
    std::ranges::fill(stereo, 0.0f);
    return;
  }
  alcRenderSamplesSOFT(m_device->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
  m_mixed += static_cast<std::int64_t>(stereo.size() / 2);
  for (float& sample : stereo) sample = SoftClip(sample);
}

}  // namespace engine
