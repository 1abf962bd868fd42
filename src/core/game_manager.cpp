/*
 * Runs the launch steps, opens scenes, keeps a stack of back-key actions and holds the vibration
 * switch. Initialize has a fixed order because later steps read what earlier ones set: the remote
 * configuration decides the catalogue's name, and the game-data version decides whether a saved
 * catalogue may be used. OnUpdate polls the back key through ButtonBackControl, which runs one
 * action for a press. Every scene load reported by Scenes::Loaded empties the stack, so an action
 * has to be added again after a load.
 */
#include "core/game_manager.h"

#include "achievements/achievement_manager.h"
#include "ads/ads_manager.h"
#include "analytics/firebase_manager.h"
#include "core/hl_player_prefs_define.h"
#include "core/util/list_extension.h"
#include "engine/host/platform.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "shell/hl_scene_manager.h"

namespace Harlune {

using HLPlayerPrefsDefine::VIBRATION_STATUS;

void GameManager::Initialize() {
  FirebaseManager::Instance().Initialize();
  AdsManager::Instance().InitConsent(false);
  LoadLocalRemoteConfig();
  LoadGameDataVersion();
  LoadListSongServers();
  // Compares the served version with m_gameDataVersion and ListSong, so both have to be loaded by
  // now.
  DownloadGameDataVersion();
  StartInputSettings();
}

void GameManager::InitializeBasic() {
  AdsManager::Instance().InitConsent(false);
  LoadLocalRemoteConfig();
  StartInputSettings();
}

void GameManager::StartInputSettings() {
  GetCurrentVibrationSetting();
  Scenes::Loaded().Connect(*this, &GameManager::ResetActionChangeScene);
}

// --- Scenes

void GameManager::ChangeSceneWithAds(int sceneID, const std::string& /*placement*/, float /*timeCountdown*/) {
  HLSceneManager::Instance().LoadScene(sceneID);
}

void GameManager::ReloadGame() {
  Achievement::AchievementManager::Instance().Initialize();
  HLSceneManager::Instance().LoadScene(SceneID::MenuHome);
}

// --- The back key

void GameManager::AddButtonBackAction(EventHandler action) { ListExtension::Push(m_executionQueue, std::move(action)); }

// Takes out one match at most: an action that was added twice stays once.
void GameManager::RemoveButtonBackAction(const EventHandler& action) {
  const auto topmost = std::find(m_executionQueue.begin(), m_executionQueue.end(), action);
  if (topmost != m_executionQueue.end()) m_executionQueue.erase(topmost);
}

void GameManager::RemoveButtonBackAction() {
  if (!m_executionQueue.empty()) ListExtension::Pop(m_executionQueue);
}

void GameManager::ExcuteButtonBackAction() {
  // Dead actions go first, so that a press is not spent on an owner that is gone.
  std::erase_if(m_executionQueue, [](const EventHandler& action) { return !action.IsAlive(); });
  // The action leaves the stack before it runs, so it works for one press and may itself add or
  // clear actions.
  if (!m_executionQueue.empty()) ListExtension::Pop(m_executionQueue)({});
}

void GameManager::ButtonBackControl() {
  if (Input::BackPressed()) ExcuteButtonBackAction();
}

void GameManager::ResetActionChangeScene(int /*scene*/) { ClearButtonBackAction(); }

// --- Vibration

void GameManager::GetCurrentVibrationSetting() { m_isVibration = Prefs::GetInt(VIBRATION_STATUS, 1) == 1; }

void GameManager::OnTriggerVibration() const {
  if (m_isVibration) Platform::Get().LightImpact();
}

bool GameManager::ChangeViabrtionSetting() {
  m_isVibration = !m_isVibration;
  Prefs::SetInt(VIBRATION_STATUS, m_isVibration);
  return m_isVibration;
}

}  // namespace Harlune
