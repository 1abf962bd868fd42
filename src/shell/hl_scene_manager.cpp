/*
 * Moves the game between scenes directly, by way of the loading scene, or with a background load
 * that is held back for a minimum time. For the loading scene, the target and the action are left
 * here to be picked up. Each change of scene comes back through a signal, which updates the
 * tracked screen and the saved index.
 */
#include "shell/hl_scene_manager.h"

#include "analytics/tracking_manager.h"
#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/scene/scenes.h"

namespace Harlune {
namespace {

Routine LoadHeldBack(int index, float minTimeLoading) {
  const auto load = Scenes::LoadAsync(index);
  load->allowActivation = false;
  // Goes on while either condition is open: with a minimum of 2, a load that is ready after 0.5
  // seconds is held until the frame times add up to 2.
  for (float time = Time::Delta(); load->progress < SceneLoad::kReady || time < minTimeLoading; time += Time::Delta()) {
    co_await NextFrame();
  }
  load->allowActivation = true;
}

}  // namespace

void HLSceneManager::InitSingleton() { Scenes::Changed().Connect(*this, &HLSceneManager::OnSceneChanged); }

void HLSceneManager::OnSceneChanged(int index) {
  TrackingManager::Instance().SetCurrentScreen(GetSceneName(index).value_or(""));
  CurrentSceneSave = index;
}

void HLSceneManager::LoadScene(int sceneIndex, Action loadingAction, bool loadAsync) {
  // Replaced on every call, so the default null clears the action of an earlier load.
  m_loadingAction = std::move(loadingAction);
  if (loadAsync) NewTargetScene = sceneIndex;
  Scenes::Load(loadAsync ? SceneID::LoadingScene : sceneIndex);
}

void HLSceneManager::LoadSceneAsync(const std::string& targetScene, float minTimeLoading) {
  const std::optional<int> index = Scenes::IndexOf(targetScene);
  if (!index) return Log::Error("there is no scene " + targetScene);
  StartRoutine(LoadHeldBack(*index, minTimeLoading));
}

int HLSceneManager::CurrentScene() const { return Scenes::ActiveIndex(); }

std::optional<std::string> HLSceneManager::GetSceneName(int buildIndex) { return Scenes::Name(buildIndex); }

}  // namespace Harlune
