/*
 * Keeps one map of events for the running app, filled from banks, and turns a path into a voice
 * with the event's clip, volume and loop setting. One-shots and instances both look up the path
 * first and fetch the clip on demand.
 */
#include "engine/audio/sound_events.h"

#include "engine/base/app_state.h"
#include "engine/storage/record_json.h"

namespace engine {
namespace {

struct Event {
  std::string clip;
  float volume = 1;
  bool loop = false;
  RECORD_FIELDS(clip, volume, loop)

  ClipRef samples;

  // The clip is fetched once and then held by the event until the app ends.
  const ClipRef& Samples() {
    if (!samples) samples = Resources::GetClip(clip);
    return samples;
  }
};
using Events = std::map<std::string, Event>;

// The pointer stays valid when more banks are loaded, since a std::map does not move its entries.
Event* Find(const std::string& path) {
  const auto event = AppState<Events>().find(path);
  if (event != AppState<Events>().end()) return &event->second;
  Log::Error("there is no sound event " + path);
  return nullptr;
}

}  // namespace

bool SoundEvents::LoadBank(const std::string& name, bool loadSamples) {
  const std::optional<Events> bank = LoadAsset<Events>("Banks/" + name);
  for (const auto& [path, event] : bank.value_or(Events())) {
    // The first bank to name a path wins; a later one leaves the event as it is, but can still
    // load its samples.
    Event& loaded = AppState<Events>().try_emplace(path, event).first->second;
    if (loadSamples) loaded.Samples();
  }
  return bank.has_value();
}

void SoundEvents::PlayOneShot(const std::string& path) {
  if (Event* event = Find(path)) Voice::PlayOnce(event->Samples(), event->volume);
  // Listeners are told even when the path is unknown and nothing sounds.
  Played()(path);
}

std::unique_ptr<Voice> SoundEvents::CreateInstance(const std::string& path) {
  Event* event = Find(path);
  if (!event) return nullptr;
  auto voice = std::make_unique<Voice>();
  voice->SetClip(event->Samples());
  voice->SetVolume(event->volume);
  voice->SetLoop(event->loop);
  return voice;
}

Signal<const std::string&>& SoundEvents::Played() {
  // AppState keeps one object per type, so this local type gives the signal a slot of its own.
  struct State {
    Signal<const std::string&> played;
  };
  return AppState<State>().played;
}

void EventEmitter::Play() {
  // Replacing the old instance destroys its voice, which stops it.
  m_instance = SoundEvents::CreateInstance(event);
  if (m_instance) m_instance->Play();
}

}  // namespace engine
