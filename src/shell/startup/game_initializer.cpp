/*
 * Starts the managers and loads the local song list, then runs one chain of routines: the home
 * scene loads while held back, the ad service and the remote configuration are awaited, and the
 * home scene is let in last.
 */
#include "shell/startup/game_initializer.h"

#include "core/game_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/anim/tween.h"

namespace Harlune::Purrloop {

void GameInitializer::UpdateLoadingPercent(float percent) {
  StartUpSequence::UpdateLoadingPercent(percent);
  tween::Fill(m_loadingBar, percent, 0.2f);
  m_txtLoadingPercent.text = LoadingText(percent);
}

void GameInitializer::OnStart() {
  UpdateLoadingPercent(0.15f);
  GameManager::Instance().Initialize();
  GameManager::Instance().LoadLocalListSong();
  ProfileManager::Instance().Initialize();
  StartRoutine(IEWaitToStartGame());
}

Routine GameInitializer::IEWaitToStartGame() {
  co_await Seconds(0.3f);
  co_await StartGame();
}

Routine GameInitializer::StartGame() {
  MarkFirstRun();
  LogGameOpen();
  co_await PreloadHome();
  co_await IEWaitAdsSDKInitialize();
  co_await IEWaitRemoteConfig();
  if (GameManager::Instance().RemoteConfigData().AppOpenEnableGameOpen) co_await IEShowAppOpenAds();
  UpdateLoadingPercent(1);
  co_await EndOfFrame();
  // Releases the load that PreloadHome stored, so that step must have run.
  ShowHome();
}

}  // namespace Harlune::Purrloop
