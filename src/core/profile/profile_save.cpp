// ProfileManager: reading and writing the save file.

#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "core/profile/profile_manager.h"
#include "engine/host/time.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"
#include "shell/hl_scene_manager.h"

namespace Harlune {

using GameDataFilePath::USER_DATA;
using enum DataFolder::Keeps;

constexpr std::size_t kMaxProfileBytes = 4 << 20;  // the results of some thousands of songs

// A file that is not wholly what the game wrote is set aside. Of a record, the fields that can be read are kept.
void ProfileManager::LoadUserData() {
  const std::scoped_lock lock(m_lockSaveData);
  const Json saved = ParseJson(HLGameConfig::SaveSetting().Load(USER_DATA, kSaveKey, kMaxProfileBytes).value_or(""));
  UserDataModel read;
  const bool whole = ReadFields(saved, read);
  m_mayWrite = whole || !DataFolder::Exists(USER_DATA) || DataFolder::SetAside(USER_DATA);
  if (!saved.is_object()) return CreateNewUserData();
  UserData = std::move(read);
  if (!whole) SaveLocalUserData(true);
}

void ProfileManager::CreateNewUserData() {
  UserData = {};
  UserData.CreateNewData();
  SaveLocalUserData(true);
}

void ProfileManager::SaveLocalUserData(bool forceSave) {
  const std::scoped_lock lock(m_lockSaveData);
  if (!forceSave && HLSceneManager::Instance().CurrentSceneSave == SceneID::MainGame) return;
  // A request soon after the last is covered by the write that it started, which takes the profile as it is then.
  if (m_lastTimeSave && Time::Now() - *m_lastTimeSave < MIN_TIME_SAVE) return;
  m_lastTimeSave = Time::Now();
  Spawn(*this, IESaveLocalData());
}

Routine ProfileManager::IESaveLocalData() {
  co_await Seconds(MIN_TIME_SAVE);
  WriteInBackground();
}

// A failed write leaves the old file; the next one brings the whole profile again.
void ProfileManager::WriteInBackground() const {
  if (m_mayWrite) HLGameConfig::SaveSetting().SaveInBackground(USER_DATA, kSaveKey, ToJson(UserData), Progress);
}

void ProfileManager::SaveNow(std::function<void(bool)> done) {
  if (m_mayWrite)
    return HLGameConfig::SaveSetting().SaveInBackground(USER_DATA, kSaveKey, ToJson(UserData), Progress, done);
  if (done) done(false);
}

void ProfileManager::OnAppPause(bool paused) {
  if (paused) WriteInBackground();
}

// Later than OnAppQuit, so that what the last scene changed as it closed is written too.
void ProfileManager::OnDestroy() { WriteInBackground(); }

void ProfileManager::SyncData(UserDataModel userData, bool isReloadGame) {
  UserData = std::move(userData);
  SaveLocalUserData(false);
  if (isReloadGame) GameManager::Instance().ReloadGame();
}

void ProfileManager::OnSignOutFirebase(const EventParam&) { SyncData({}, true); }

}  // namespace Harlune
