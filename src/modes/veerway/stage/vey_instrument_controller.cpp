/*
 * Drives an option tile from hidden, through growing, to choosable. SetUp fills it at scale zero,
 * and TweenActive opens it to taps only when the growth ends.
 */
#include "modes/veerway/stage/vey_instrument_controller.h"

#include "ads/ads_manager.h"
#include "core/game_manager.h"
#include "core/util/configured_tweens.h"
#include "modes/veerway/vey_main_game_controller.h"

namespace Harlune::Veerway {

void Vey_InstrumentController::SetUp(Vey_MainGameController& gameController, const Purrloop::InstrumentData& data,
                                     bool isLocked) {
  // Ends a growth still running from the last offer, so that its completion cannot open the new
  // one early.
  InActive();
  m_gameController = gameController;
  m_data = &data;
  m_icon.sprite = data.icon;
  m_objLocked.SetActive(isLocked);
  GetObject().scale = Vec2(0);
  SetActive(true);
}

void Vey_InstrumentController::TweenActive(const TweenConfig& tweenActive) {
  m_isActive = false;
  ScaleTo(GetObject(), tweenActive).OnComplete(*this, [this] { m_isActive = true; });
}

void Vey_InstrumentController::InActive() {
  m_isActive = false;
  KillTweens(GetObject());
  SetActive(false);
}

void Vey_InstrumentController::OnPointerDown() {
  if (!m_isActive) return;
  // An unlocked tile is chosen at once; a locked one is chosen only from the video's reward
  // callback.
  if (!m_objLocked.IsActive()) return OnSelected();
  AdsManager::Instance().ViewRewardedVideo(
      *this, [this] { OnSelected(); }, nullptr, AdsManager::UNLOCK_CAT);
}

void Vey_InstrumentController::OnSelected() {
  m_gameController->OnAddInstrument(*this);
  GameManager::Instance().OnTriggerVibration();
}

}  // namespace Harlune::Veerway
