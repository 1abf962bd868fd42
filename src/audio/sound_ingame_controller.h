#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/audio/sound_events.h"

namespace Harlune {

struct SoundIngameData {
  std::string Event;
  int NumberPreload = 0;
  bool AllowInstantiateMore = true;  // when all its emitters are busy
};

// A pool of emitters for each event that a scene fires often. It pays no heed to the sound setting.
class SoundIngameController : public Component {
 public:
  static constexpr char SFX_NAME[] = "Sfx";

  explicit SoundIngameController(std::vector<SoundIngameData> listSound) : m_listSound(std::move(listSound)) {}

  virtual void PreloadSoundInstance();
  EventEmitter& CreateEventEmitter(const std::string& eventPath);
  // The index of the emitter that now plays, or -1.
  int PlaySound(const std::string& eventPath);
  // False for an unknown path or index.
  bool StopSound(const std::string& eventPath, int id, bool stopAll = false);

 private:
  void OnCreate() override { PreloadSoundInstance(); }

  std::vector<SoundIngameData> m_listSound;
  std::map<std::string, bool> m_dicAllowInstantiateMore;
  std::map<std::string, std::vector<Handle<EventEmitter>>> m_dictEventEmitter;
};

}  // namespace Harlune
