/*
 * Keeps the music and sound settings in step with the stored preferences and plays effects, either
 * as one-shots or as voices kept by path. The kept voices live in one map, which the play, pause
 * and timing methods all reach through KeptInstance. The music setting is read when the singleton
 * is set up, the sound setting in Initialize.
 */
#include "audio/sound_manager.h"

#include "core/game_data_file_path.h"
#include "core/hl_player_prefs_define.h"
#include "engine/audio/sound_events.h"
#include "engine/storage/files.h"

namespace Harlune {
namespace {

using HLPlayerPrefsDefine::MUSIC_STATUS;
using HLPlayerPrefsDefine::SOUND_STATUS;

// Flips the caller's member in place and stores it as 0 or 1, the form that the start-up reads
// compare with 1.
bool Toggle(bool& setting, const char* key) {
  setting = !setting;
  Prefs::SetInt(key, setting);
  return setting;
}

}  // namespace

void SoundManager::InitSingleton() {
  m_isMusicOn = Prefs::GetInt(MUSIC_STATUS, 1) == 1;
  SoundEvents::LoadBank("Master", true);
}

void SoundManager::Initialize() {
  // exchange returns the old flag while setting it, so the first call goes on and each later one,
  // OnStart's included, returns here.
  if (std::exchange(m_isInit, true)) return;
  m_fmodHelper.Initialize();
  SetupPath();
  // Must follow SetupPath, which fills m_musicPathLocal; before that the copied folder would be
  // empty.
  SONG_MP3_PATH = m_musicPathLocal;
  m_isSoundOn = Prefs::GetInt(SOUND_STATUS, 1) == 1;
}

void SoundManager::SetupPath() {
  m_musicPath = GameDataFilePath::MUSIC_PATH;
  m_musicPathLocal = DataFolder::Path() + "/" + m_musicPath;
}

bool SoundManager::ChangeMusicSetting() { return Toggle(m_isMusicOn, MUSIC_STATUS); }

bool SoundManager::ChangeSoundSetting() { return Toggle(m_isSoundOn, SOUND_STATUS); }

void SoundManager::PlaySound(const std::string& path, bool forceSound) {
  if (m_isSoundOn || forceSound) SoundEvents::PlayOneShot(path);
}

void SoundManager::PreloadBank(const std::string& bankName) { SoundEvents::LoadBank(bankName, false); }

// Null means either that the path has no entry or that its entry holds no voice.
Voice* SoundManager::KeptInstance(const std::string& path) const {
  const auto kept = m_dicEventInstance.find(path);
  return kept == m_dicEventInstance.end() ? nullptr : kept->second.get();
}

void SoundManager::PlaySoundInstance(const std::string& soundPath, bool forceSound) {
  if (!m_isSoundOn && !forceSound) return;
  // A voice already kept is played again rather than replaced. An entry left null is created anew
  // on the next call.
  if (!KeptInstance(soundPath)) m_dicEventInstance[soundPath] = SoundEvents::CreateInstance(soundPath);
  if (Voice* instance = KeptInstance(soundPath)) instance->Play();
}

void SoundManager::PlayInstrument(const std::string& path) {
  if (path.empty()) return;
  PlaySoundInstance(path, true);
  // Started first, then muted: PauseInstrument acts only on a kept voice, so the reverse order
  // would leave a new one audible.
  PauseInstrument(path, true);
}

void SoundManager::PauseInstrument(const std::string& path, bool isPaused) {
  // Unpausing while music is off keeps the volume at 0. Toggling the setting does not touch kept
  // voices, so this has to be called again for them to follow it.
  if (Voice* instance = KeptInstance(path)) instance->SetVolume(!isPaused && m_isMusicOn ? 1 : 0);
}

void SoundManager::PauseSoundInstance(const std::string& path, bool isPaused) {
  if (Voice* instance = KeptInstance(path)) isPaused ? instance->Pause() : instance->UnPause();
}

float SoundManager::GetTimelinePosition(const std::string& path) const {
  const Voice* instance = KeptInstance(path);
  return instance ? instance->Time() : 0;
}

std::optional<int> SoundManager::GetSoundDuration(const std::string& soundPath) const {
  const Voice* instance = KeptInstance(soundPath);
  if (!instance || !instance->GetClip()) return std::nullopt;
  // Rounded to whole milliseconds, so a clip of 2.5 seconds gives 2500, which GetLengthOfSound
  // turns back into 2.5.
  return static_cast<int>(std::lround(instance->GetClip()->Length() * 1000));
}

std::optional<float> SoundManager::GetLengthOfSound(const std::string& soundPath) const {
  return static_cast<float>(GetSoundDuration(soundPath).value_or(0)) / 1000;
}

}  // namespace Harlune
