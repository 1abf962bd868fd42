#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Harlune {

// The steps and waits that both ways of starting the game are made of.
class StartUpSequence : public Component {
 public:
  static constexpr float TIME_STEP_WAITING = 0.2f;  // seconds between two looks at what is awaited

  virtual void UpdateLoadingPercent(float percent) { m_currentLoadingPercent = percent; }
  float CurrentLoadingPercent() const { return m_currentLoadingPercent; }

 protected:
  // The waits for the remote configuration and for an app-open ad share these seconds.
  explicit StartUpSequence(float timeWaiting) : m_longestWait(timeWaiting) {}

  // True on the first run, which it stores and logs.
  static bool MarkFirstRun();
  static void LogGameOpen();

  // Loads the home scene and holds it back, while the progress runs from 0.5 to 0.9.
  Routine PreloadHome();
  void ShowHome() { m_homeLoad->allowActivation = true; }
  Routine IEWaitAdsSDKInitialize();
  Routine IEWaitRemoteConfig();
  Routine IEShowAppOpenAds();

 private:
  Routine CountedStep();

  float m_longestWait;
  float m_currentLoadingPercent = 0;
  float m_timeWaiting = 0;
  std::shared_ptr<SceneLoad> m_homeLoad;
};

}  // namespace Harlune
