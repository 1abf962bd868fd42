#pragma once

#include "core/records/tween_config.h"
#include "engine/anim/animator.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune::Purrloop {

// Stars come in one by one, pulse and leave again; then the popup closes itself.
class UI_PopUp_Congratulate : public UIPopUp {
 public:
  static constexpr int kStars = 5;

  struct View {
    Object& starOffGroup;
    std::vector<Animator*> stars;  // each has the trigger "hide"
    Object& header;
    TweenConfig starScaleUp, starScaleDown;
  };

  explicit UI_PopUp_Congratulate(View view);

  void SetUp(int rate, Action onClose);
  void ClosePopUp(bool hasSound = true, bool closeByButtonBack = false) override;

 private:
  Routine ShowStars();
  Routine HideStarsAndClose();

  Object& m_starOffGroup;
  std::vector<Animator*> m_stars;
  Object& m_txtHeader;
  // Seconds: between two stars, before they pulse, and before they leave.
  float m_deltaShowStarTime = 0.2f, m_delayScaleTime = 0.2f, m_delayCloseTime = 2.4f;
  TweenConfig m_starScaleUp, m_starScaleDown;
  int m_rate = 0;
  Action m_onClose;
};

}  // namespace Harlune::Purrloop
