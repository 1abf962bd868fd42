/*
 * Counts down while a failed run can still be revived, and ends the run when the time is up or the
 * player closes the pop-up. Setup must come first, as both closing and reviving use the game
 * controller that it stores. Asking for a video stops the clock; success continues the run, and
 * failure lets the clock go on from where it stood.
 */
#include "modes/pawkeys/ui_pop_up_continue.h"

#include "ads/ads_manager.h"
#include "analytics/tracking_manager.h"
#include "core/game_manager.h"
#include "engine/anim/tween.h"
#include "engine/host/time.h"
#include "modes/pawkeys/board/velmora_game_play.h"
#include "modes/pawkeys/main_game_scene_manager.h"
#include "shell/ui_loading_screen.h"

namespace Harlune::Velmora {

void UIPopUpContinue::OnShow() {
  UIPopUp::OnShow();
  m_canvasNotifiAds.SetActive(false);
}

void UIPopUpContinue::Setup(VelmoraGamePlay& gameController) {
  m_gameController = &gameController;
  m_panelContinue.SetActive(true);
  m_imgCountdown.fillAmount = 1;
  m_isAutoClose = true;
  m_countdownTime = 0;
  m_isViewingAds = false;
}

void UIPopUpContinue::OnUpdate() {
  if (m_isViewingAds) return;
  m_countdownTime += Time::Delta();
  // After 1.9 of 3.8 seconds the image is half filled; the clamp stops it at empty.
  m_imgCountdown.fillAmount = Clamp01(1 - m_countdownTime / m_timeClose);
  if (m_isAutoClose && m_countdownTime > m_timeClose) ClosePopUp(true, false);
}

void UIPopUpContinue::ClosePopUp(bool hasSound, bool closeByButtonBack) {
  // The close button and the countdown can both arrive here; only the first ends the game.
  if (std::exchange(m_isClosePopup, true)) return;
  UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
  m_gameController->SceneController().EndGame();
}

void UIPopUpContinue::OnButtonReviveAds() {
  if (std::exchange(m_isViewingAds, true)) return;
  UILoadingScreen::Instance().OnLoadingScreen(false, false);
  AdsManager::Instance().ViewRewardedVideo(
      *this, [this] { OnViewAdSuccess(); }, [this] { OnViewAdFailed(); }, AdsManager::PIANO_CONTINUE, false);
}

void UIPopUpContinue::OnViewAdSuccess() {
  TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_CONTINUE, TrackingEventParameterName::SONG_NAME,
                                       GameManager::Instance().CurrentSong->Name);
  m_gameController->ContinueGame();
  // The base version, since this class's own override would end the game just continued.
  // m_isViewingAds stays true, so the countdown cannot end it either.
  UIPopUp::ClosePopUp(true, false);
  UILoadingScreen::Instance().OffLoadingScreen();
}

void UIPopUpContinue::OnViewAdFailed() {
  // A video the player closed was there to be watched; only a missing one is told.
  if (!AdsManager::Instance().WasVideoClosedEarly()) {
    // Stops an earlier notice, whose fade-out would otherwise cut into the new one.
    m_notice.Stop();
    m_notice = StartRoutine(ShowNoVideoNotice());
  }
  m_isViewingAds = false;
  UILoadingScreen::Instance().OffLoadingScreen();
}

Routine UIPopUpContinue::ShowNoVideoNotice() {
  KillTweens(m_canvasNotifiAds);
  m_canvasNotifiAds.SetActive(true);
  m_canvasNotifiAds.alpha = 0;
  tween::Fade(m_canvasNotifiAds, 1, 0.4f);
  co_await Seconds(2);
  tween::Fade(m_canvasNotifiAds, 0, 1);
}

}  // namespace Harlune::Velmora
