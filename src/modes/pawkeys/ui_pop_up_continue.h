/*
 * Declares the pop-up that trades a video for another chance, with the countdown and the flags
 * that decide when it closes. OnUpdate advances m_countdownTime unless a video is pending, and
 * passing m_timeClose gives the run up.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune::Velmora {

class VelmoraGamePlay;

// Offers, for a few seconds, to revive a failed run for a video.
class UIPopUpContinue : public UIPopUp {
 public:
  UIPopUpContinue(Object& continuePanel, Image& countdown, CanvasGroup& noVideoNotice)
      : m_panelContinue(continuePanel), m_imgCountdown(countdown), m_canvasNotifiAds(noVideoNotice) {}

  void Setup(VelmoraGamePlay& gameController);
  void OnButtonReviveAds();
  void OnButtonClose() { ClosePopUp(true, false); }
  // Each tap outside takes a second off what is left.
  void OnButtonOutside() { m_countdownTime += 1; }
  // Gives the run up.
  void ClosePopUp(bool hasSound = true, bool closeByButtonBack = false) override;
  void UpdateView() override {}

 private:
  void OnShow() override;
  void OnUpdate() override;
  void OnViewAdSuccess();
  void OnViewAdFailed();
  Routine ShowNoVideoNotice();

  Object& m_panelContinue;
  Image& m_imgCountdown;
  CanvasGroup& m_canvasNotifiAds;
  RoutineHandle m_notice;
  // Not owned; null until Setup.
  VelmoraGamePlay* m_gameController = nullptr;
  float m_timeClose = 3.8f;  // seconds
  float m_countdownTime = 0;
  bool m_isAutoClose = true;
  bool m_isViewingAds = false;
  bool m_isClosePopup = false;
};

}  // namespace Harlune::Velmora
