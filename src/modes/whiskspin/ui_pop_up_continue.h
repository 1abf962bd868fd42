#pragma once

#include "core/records/tween_config.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune::Whiskspin {

// The offer to go on after a miss, for a video. Yumble shows it too.
class UI_PopUp_Continue : public UIPopUp {
 public:
  struct View {
    Text& txtCooldown;
    Image& imgCooldown;
    Object& noThanksBtn;
    TweenConfig tweenScaleNothanks;
    int cooldownTime = 3;  // seconds before the offer can be declined
  };

  explicit UI_PopUp_Continue(const View& view);

  void SetUp(Action onContinue, Action onNoThanks);
  void UpdateView() override;
  void OnButtonContinue();
  void OnButtonNoThanks() { CloseAnd(m_onNoThanks); }

 private:
  Routine CountDown();
  void CloseAnd(Action choice);

  int m_cooldownTime;
  Text& m_txtCooldown;
  Image& m_imgCooldown;
  Object& m_noThanksBtn;
  TweenConfig m_tweenScaleNothanks;
  Action m_onContinue;
  Action m_onNoThanks;
};

}  // namespace Harlune::Whiskspin
