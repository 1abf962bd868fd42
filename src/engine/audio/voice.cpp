/*
 * Records what a voice wants in a channel shared with the mixer. Nothing here calls the audio
 * device: getters read the channel back at once, and the sound follows at the next Mixer::Commit.
 */
#include "engine/audio/voice.h"

#include "engine/audio/mixer.h"
#include "engine/base/math.h"

namespace engine {

using enum Channel::State;

Voice::Voice() : m_channel(Mixer::Get().NewChannel()) {}

Voice::~Voice() {
  // PlayOnce gives its channel away, and that voice must not stop the sound as it dies.
  if (m_channel) Stop();
}

void Voice::PlayOnce(ClipRef clip, float volume) {
  Voice voice;
  voice.SetClip(std::move(clip));
  voice.SetVolume(volume);
  voice.Play();
  voice.m_channel.reset();
}

void Voice::SetClip(ClipRef clip) {
  if (clip == m_channel->clip) return;
  Stop();
  m_channel->clip = std::move(clip);
}

const ClipRef& Voice::GetClip() const { return m_channel->clip; }

// Stopping first marks a restart, so a clip that is already playing begins again. A state other
// than stopped implies a clip, which Time, SetTime and the mixer rely on.
void Voice::Play() {
  Stop();
  if (m_channel->clip) m_channel->state = Playing;
}

void Voice::Stop() {
  m_channel->state = Stopped;
  m_channel->position = 0;
  m_channel->restarts = true;
  // A seek asked for earlier must not carry over into the next play.
  m_channel->seeks = false;
}

void Voice::Pause() {
  if (IsPlaying()) m_channel->state = Paused;
}

void Voice::UnPause() {
  if (IsPaused()) m_channel->state = Playing;
}

bool Voice::IsPlaying() const { return m_channel->state == Playing; }
bool Voice::IsPaused() const { return m_channel->state == Paused; }

float Voice::Time() const {
  return m_channel->state == Stopped ? 0
                                     : static_cast<float>(static_cast<double>(m_channel->position) / GetClip()->rate);
}

void Voice::SetTime(float seconds) {
  if (m_channel->state == Stopped) return;
  const Clip& clip = *GetClip();
  // Negative and NaN times become 0, and the cap keeps the product within range. At 48 kHz, 2.5
  // seconds is sample 120000; in a clip of 96000 samples that is 24000 when looping and otherwise
  // the end, 96000.
  const std::int64_t position = std::llround((seconds > 0 ? std::min<double>(seconds, 1e6) : 0) * clip.rate);
  m_channel->position = Loops() ? position % clip.frames : std::min(position, clip.frames);
  m_channel->seeks = true;
}

void Voice::SetLoop(bool loop) { m_channel->loop = loop; }
bool Voice::Loops() const { return m_channel->loop; }
void Voice::SetVolume(float volume) { m_channel->volume = Clamp01(volume); }
float Voice::Volume() const { return m_channel->volume; }
void Voice::SetMute(bool mute) { m_channel->mute = mute; }
bool Voice::IsMuted() const { return m_channel->mute; }
// The comparison is written so that NaN also gives the lowest speed, 0.01.
void Voice::SetPitch(float pitch) { m_channel->pitch = pitch > 0.01f ? std::min(pitch, 8.0f) : 0.01f; }
float Voice::Pitch() const { return m_channel->pitch; }

}  // namespace engine
