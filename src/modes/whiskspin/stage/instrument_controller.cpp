/*
 * Runs one instrument from arming to touch or miss. PrepareWaiting arms it, and Cooldown, meant to
 * be called once a frame, drains the ring, opens the window and reports a miss if it runs out.
 * Init has to come first, since Data and OnTouch dereference m_data.
 */
#include "modes/whiskspin/stage/instrument_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "engine/host/time.h"
#include "modes/whiskspin/dj_game_config.h"
#include "modes/whiskspin/dj_music_manager.h"

namespace Harlune::Whiskspin {
namespace {
constexpr float kPerfectShare = 0.75f;  // of the touch window
}

InstrumentController::InstrumentController(const View& view)
    : m_iconActive(view.iconActive),
      m_iconInactive(view.iconInactive),
      m_canvas(view.canvas),
      m_imgBgFill(view.imgBgFill),
      m_imgTouchFill(view.imgTouchFill),
      m_objActive(view.objActive),
      m_objInactive(view.objInactive),
      m_effectTouch(view.effectTouch),
      m_objTouch(view.objTouch),
      m_objTut(view.objTut) {}

void InstrumentController::Init(const Purrloop::InstrumentData& data) {
  m_data = &data;
  m_isActive = m_isWaiting = m_canTouch = m_isTouched = false;
  m_iconActive.sprite = data.icon;
  m_iconInactive.sprite = data.iconInactive;
  m_imgBgFill.fillAmount = 1;
  ShowLook(false);
  m_effectTouch.SetActive(false);
  m_canvas.SetActive(true);
}

void InstrumentController::ShowLook(bool touched) {
  m_objActive.SetActive(!touched);
  m_objInactive.SetActive(touched);
  m_objTouch.SetActive(false);
  m_objTut.SetActive(false);
}

void InstrumentController::PrepareWaiting(float startWaitingTime, float offsetTime) {
  m_isActive = true;
  m_isWaiting = m_canTouch = m_isTouched = false;
  m_startWaitingTime = startWaitingTime + offsetTime;
}

bool InstrumentController::CheckStartWaiting() {
  if (m_startWaitingTime > *DJMusicManager::MusicTimer) return false;
  m_isWaiting = true;
  m_timer = DJ_GameConfig::Instance()->waitingDuration;
  return true;
}

void InstrumentController::Cooldown() {
  // CheckStartWaiting is asked only until the ring has started; the ring then begins to drain in
  // that same call.
  if (!m_isActive || (!m_isWaiting && !CheckStartWaiting())) return;
  const DJ_GameConfig& config = *DJ_GameConfig::Instance();
  if (!m_canTouch) {
    m_timer -= Time::Delta();
    m_imgBgFill.fillAmount = Clamp01(m_timer / config.waitingDuration);
    if (m_timer <= 0) OpenWindow();
    return;
  }
  m_timer += Time::Delta();
  m_imgTouchFill.fillAmount = Clamp01(m_timer / config.touchDuration);
  if (m_timer < config.touchDuration) return;
  // Stops the timer but leaves m_canTouch set, because ForceTouch still has to get through OnTouch
  // to complete the window.
  m_isActive = false;
  PostEvent(*this, DJ_EventID::OnMissingInstrument, this);
}

void InstrumentController::OpenWindow() {
  m_timer = 0;
  m_canTouch = true;
  m_objTouch.SetActive(true);
  m_imgTouchFill.fillAmount = 0;
  // Outside the tutorial the open window is not announced by an event.
  if (!*DJMusicManager::isTutPlaying) return;
  m_objTut.SetActive(true);
  PostEvent(*this, DJ_EventID::OnShowTouchingTut, this);
}

void InstrumentController::OnButtonTouch() {
  // A press during the tutorial skips this test, but OnTouch still demands an open window.
  if (!IsShowingTut() && (m_isTouched || !m_canTouch)) return;
  // With a window of 2 seconds, a press before 1.5 is Perfect and one from 1.5 on is Great.
  const bool early = m_timer < DJ_GameConfig::Instance()->touchDuration * kPerfectShare;
  OnTouch(early ? TextRating::Perfect : TextRating::Great);
  GameManager::Instance().OnTriggerVibration();
}

void InstrumentController::OnTouch(TextRating rating) {
  // Has to be tested before ShowLook hides the tutorial object, which IsShowingTut reads.
  if (!m_canTouch || (!IsShowingTut() && *DJMusicManager::State != WhiskspinState::Playing)) return;
  // Closing the window first turns any further call away, so one window posts one touch.
  m_isActive = m_canTouch = false;
  m_isTouched = true;
  ShowLook(true);
  if (rating != TextRating::Miss && rating != TextRating::None) m_effectTouch.SetActive(true);
  PostEvent(*this, DJ_EventID::OnTouchInstrument, InstrumentTouch(m_data->name, rating));
}

void InstrumentController::ForceTouch() {
  // The timer may also be this high while the ring still drains; OnTouch then refuses, as
  // m_canTouch is false. None completes the touch without the effect.
  if (m_timer >= DJ_GameConfig::Instance()->touchDuration) OnTouch(TextRating::None);
}

}  // namespace Harlune::Whiskspin
