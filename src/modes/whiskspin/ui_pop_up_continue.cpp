/*
 * Offers to continue a run in return for a rewarded video, and shows the button for declining only
 * when the count-down is over. Each UpdateView starts the count afresh.
 */
#include "modes/whiskspin/ui_pop_up_continue.h"

#include "ads/ads_manager.h"
#include "core/util/configured_tweens.h"
#include "engine/host/time.h"

namespace Harlune::Whiskspin {

UI_PopUp_Continue::UI_PopUp_Continue(const View& view)
    : m_cooldownTime(view.cooldownTime),
      m_txtCooldown(view.txtCooldown),
      m_imgCooldown(view.imgCooldown),
      m_noThanksBtn(view.noThanksBtn),
      m_tweenScaleNothanks(view.tweenScaleNothanks) {}

void UI_PopUp_Continue::SetUp(Action onContinue, Action onNoThanks) {
  m_onContinue = std::move(onContinue);
  m_onNoThanks = std::move(onNoThanks);
}

void UI_PopUp_Continue::UpdateView() {
  UIPopUp::UpdateView();
  m_noThanksBtn.SetActive(false);
  // Without this, an earlier count-down would go on writing to the same text and ring.
  StopAllRoutines();
  StartRoutine(CountDown());
}

Routine UI_PopUp_Continue::CountDown() {
  const auto total = static_cast<float>(m_cooldownTime);
  // With a total of 5 and 4.2 left, the text reads 5 and the ring stands at 0.84. A total of 0
  // skips the loop, and with it the division.
  for (float left = total; left > 0; left -= Time::Delta()) {
    m_txtCooldown.text = std::to_string(static_cast<int>(std::ceil(left)));
    m_imgCooldown.fillAmount = left / total;
    co_await NextFrame();
  }
  m_txtCooldown.text = "0";
  m_imgCooldown.fillAmount = 0;
  GrowIn(m_noThanksBtn, m_tweenScaleNothanks);
}

void UI_PopUp_Continue::OnButtonContinue() {
  AdsManager::Instance().ViewRewardedVideo(
      *this, [this] { CloseAnd(m_onContinue); }, nullptr, AdsManager::CONTINUE_REPLACEMENT_WITH_MODE());
}

void UI_PopUp_Continue::CloseAnd(Action choice) {
  if (!IsActive()) return;  // two fingers can press both buttons; only the first choice counts
  ClosePopUp(true, false);
  // Runs after closing, so the choice finds the pop-up already dismissed; an empty one merely
  // closes it.
  if (choice) choice();
}

}  // namespace Harlune::Whiskspin
