/*
 * Plays the star show as a chain of timed routines that ends by closing the popup. The callback
 * sits in the ClosePopUp override, so it also runs when the popup is closed by another path.
 */
#include "modes/purrloop/popups/ui_pop_up_congratulate.h"

#include "core/util/configured_tweens.h"

namespace Harlune::Purrloop {

UI_PopUp_Congratulate::UI_PopUp_Congratulate(View view)
    : m_starOffGroup(view.starOffGroup),
      m_stars(std::move(view.stars)),
      m_txtHeader(view.header),
      m_starScaleUp(view.starScaleUp),
      m_starScaleDown(view.starScaleDown) {}

void UI_PopUp_Congratulate::SetUp(int rate, Action onClose) {
  // Limits the rate to the stars at hand, since the routines index m_stars with it: a rate of 5
  // with 3 stars shows 3.
  m_rate = std::min(rate, static_cast<int>(m_stars.size()));
  m_onClose = std::move(onClose);
  m_txtHeader.scale = Vec2(1);
  for (const Animator* star : m_stars) star->SetActive(false);
  m_starOffGroup.SetActive(true);
  // A show still running from an earlier SetUp would otherwise switch stars alongside the new one.
  StopAllRoutines();
  StartRoutine(ShowStars());
}

Routine UI_PopUp_Congratulate::ShowStars() {
  co_await Seconds(0.25f);
  for (int i = 0; i < m_rate; ++i) {
    m_stars[i]->SetActive(true);
    co_await Seconds(m_deltaShowStarTime);
  }
  m_starOffGroup.SetActive(false);
  co_await Seconds(m_delayScaleTime);
  for (int i = 0; i < m_rate; ++i) Bump(m_stars[i]->GetObject(), m_starScaleUp, m_starScaleDown);
  co_await HideStarsAndClose();
}

Routine UI_PopUp_Congratulate::HideStarsAndClose() {
  co_await Seconds(m_delayCloseTime);
  for (int i = m_rate - 1; i >= 0; --i) {
    m_stars[i]->SetTrigger("hide");
    co_await Seconds(m_deltaShowStarTime);
  }
  co_await Seconds(0.3f);
  ClosePopUp(false, false);
}

void UI_PopUp_Congratulate::ClosePopUp(bool hasSound, bool closeByButtonBack) {
  // Closes first, so the callback can open the next popup after this one.
  UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
  if (m_onClose) m_onClose();
}

}  // namespace Harlune::Purrloop
