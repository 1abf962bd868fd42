/*
 * Starts the managers, then takes one of two paths: the first run goes to the first song, and
 * later runs load and show the home scene. Both wait for the ad service and then for the remote
 * configuration.
 */
#include "shell/startup/hl_game_initializer.h"

#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "core/profile/profile_manager.h"

namespace Harlune {

void HL_GameInitializer::OnStart() {
  UpdateLoadingPercent(0.15f);
  GameManager::Instance().Initialize();
  ProfileManager::Instance().Initialize();
  StartRoutine(IEWaitToStartGame());
}

Routine HL_GameInitializer::IEWaitToStartGame() {
  UpdateLoadingPercent(0.6f);
  co_await EndOfFrame();
  co_await StartGame();
}

Routine HL_GameInitializer::StartGame() {
  LogGameOpen();
  // MarkFirstRun stores its answer, so it is asked once per start.
  return MarkFirstRun() ? StartFirstGame() : LoadMenuHome();
}

Routine HL_GameInitializer::LoadMenuHome() {
  UpdateLoadingPercent(0.5f);
  co_await PreloadHome();
  co_await IEWaitAdsSDKInitialize();
  co_await IEWaitRemoteConfig();
  co_await IEShowAppOpenAds();
  UpdateLoadingPercent(1);
  co_await Seconds(0.4f);
  ShowHome();
}

Routine HL_GameInitializer::StartFirstGame() {
  UpdateLoadingPercent(0.8f);
  co_await IEWaitAdsSDKInitialize();
  co_await IEWaitRemoteConfig();
  // IEShowAppOpenAds tests AppOpenEnableGameOpen too, so an ad here needs both flags.
  if (GameManager::Instance().RemoteConfigData().AppOpenEnableFirstTime) co_await IEShowAppOpenAds();
  GameManager::Instance().PlaySong(HLGameConfig::Instance().FirstSongID);
}

}  // namespace Harlune
