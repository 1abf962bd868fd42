/*
 * Plays repeated effects from pools of emitters, one pool for each event path. Preloading fills
 * the pools and notes which may grow. Playing takes the first idle emitter and returns its index,
 * which can later be passed back to stop it.
 */
#include "audio/sound_ingame_controller.h"

#include "engine/scene/object.h"

namespace Harlune {

void SoundIngameController::PreloadSoundInstance() {
  for (const SoundIngameData& sound : m_listSound) {
    if (sound.Event.empty()) continue;
    // An event listed twice shares one pool: preloads of 2 and 3 give 3 emitters, not 5, and the
    // later growth flag wins.
    auto& pool = m_dictEventEmitter[sound.Event];
    while (std::ssize(pool) < sound.NumberPreload) pool.emplace_back(CreateEventEmitter(sound.Event));
    m_dicAllowInstantiateMore[sound.Event] = sound.AllowInstantiateMore;
  }
}

EventEmitter& SoundIngameController::CreateEventEmitter(const std::string& eventPath) {
  return GetObject().AddChild(SFX_NAME).Add<EventEmitter>(eventPath);
}

int SoundIngameController::PlaySound(const std::string& eventPath) {
  if (!m_dictEventEmitter.contains(eventPath)) return -1;
  auto& pool = m_dictEventEmitter.at(eventPath);
  std::size_t index = 0;
  while (index < pool.size() && pool[index]->IsPlaying()) ++index;
  if (index == pool.size()) {
    if (!m_dicAllowInstantiateMore.at(eventPath)) return -1;
    pool.emplace_back(CreateEventEmitter(eventPath));
  }
  pool[index]->Play();
  return static_cast<int>(index);
}

bool SoundIngameController::StopSound(const std::string& eventPath, int id, bool stopAll) {
  if (!m_dictEventEmitter.contains(eventPath)) return false;
  const auto& pool = m_dictEventEmitter.at(eventPath);
  for (int i = 0; const auto& emitter : pool) {
    // With stopAll the || skips i++, so the index counts only when it is needed; a negative id
    // matches no emitter.
    if (stopAll || i++ == id) emitter->Stop();
  }
  return stopAll || (id >= 0 && id < std::ssize(pool));
}

}  // namespace Harlune
