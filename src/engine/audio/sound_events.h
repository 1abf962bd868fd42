#pragma once

#include "engine/audio/voice.h"
#include "engine/base/signal.h"

namespace engine {

// Sounds by event path, such as "event:/Master/button_sound". A bank is the resource "Banks/<name>", which maps each
// of its paths to {"clip", "volume", "loop"}. An unknown path is silent and logs an error.
namespace SoundEvents {

// Without `loadSamples` a clip is loaded when its event is first played. False when there is no such bank.
bool LoadBank(const std::string& name, bool loadSamples);
void PlayOneShot(const std::string& path);
// A voice that is set up for the event and not started; none for an unknown path.
std::unique_ptr<Voice> CreateInstance(const std::string& path);
// Tells of every one-shot, by path.
Signal<const std::string&>& Played();

}  // namespace SoundEvents

// One event on an object.
class EventEmitter : public Component {
 public:
  explicit EventEmitter(std::string event) : event(std::move(event)) {}

  void Play();
  void Stop() { m_instance.reset(); }
  bool IsPlaying() const { return m_instance && m_instance->IsPlaying(); }

  std::string event;

 private:
  void OnDestroy() override { Stop(); }

  std::unique_ptr<Voice> m_instance;
};

}  // namespace engine
