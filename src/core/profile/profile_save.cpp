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

void ProfileManager::LoadUserData() {
  const std::scoped_lock lock(m_lockSaveData);
  auto saved = FromJson<UserDataModel>(HLGameConfig::SaveSetting().Load(USER_DATA, kSaveKey).value_or(""));
  m_mayWrite = saved || !DataFolder::Exists(USER_DATA) || DataFolder::SetAside(USER_DATA);
  if (saved) {
    UserData = std::move(*saved);
  } else {
    CreateNewUserData();
  }
}

void ProfileManager::CreateNewUserData() {
  UserData = {};
  UserData.CreateNewData();
  SaveLocalUserData(true);
}

void ProfileManager::SaveLocalUserData(bool forceSave) {
  const std::scoped_lock lock(m_lockSaveData);
  if (!forceSave && HLSceneManager::Instance().CurrentSceneSave == SceneID::MainGame) return;
  if (Time::Now() - m_lastTimeSave < MIN_TIME_SAVE) return;
  m_lastTimeSave = Time::Now();
  Spawn(*this, IESaveLocalData());
}

Routine ProfileManager::IESaveLocalData() {
  co_await Seconds(MIN_TIME_SAVE);
  WriteInBackground();
}

// A failed write leaves the old file; the next one brings the whole profile again.
void ProfileManager::WriteInBackground() const {
  if (m_mayWrite) HLGameConfig::SaveSetting().SaveInBackground(USER_DATA, kSaveKey, ToJson(UserData));
}

void ProfileManager::SaveNow(std::function<void(bool)> done) {
  if (m_mayWrite) return HLGameConfig::SaveSetting().SaveInBackground(USER_DATA, kSaveKey, ToJson(UserData), done);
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
