#pragma once

#include <optional>
#include <string>

#include "core/singleton_component.h"
#include "shell/scene_id.h"

namespace Harlune {

// Every scene change goes through here.
class HLSceneManager : public SingletonComponent<HLSceneManager> {
 public:
  // With `loadAsync` by way of the loading scene, which runs `loadingAction` and waits for the song that it loads.
  void LoadScene(int sceneIndex, Action loadingAction = nullptr, bool loadAsync = true);
  // Loads in the background while the current scene goes on, for at least `minTimeLoading` seconds.
  void LoadSceneAsync(const std::string& targetScene, float minTimeLoading);

  int CurrentScene() const;
  const Action& LoadingAction() const { return m_loadingAction; }
  static std::optional<std::string> GetSceneName(int buildIndex);

  int NewTargetScene = 0;
  int CurrentSceneSave = 0;  // the scene that became active last

 private:
  void InitSingleton() override;
  void OnSceneChanged(int index);

  Action m_loadingAction;
};

}  // namespace Harlune
