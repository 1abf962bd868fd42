/*
 * The next button runs the action given to SetUp and does not close the popup itself; the close
 * button closes it without running that action.
 */
#pragma once

#include "audio/sound_manager.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune::Purrloop {

// Offers the next phase.
class UI_PopUp_UnlockNewLevel : public UIPopUp {
 public:
  void SetUp(Action onNextLevel) { m_onNextLevel = std::move(onNextLevel); }

  void OnButtonNextLevel() {
    SoundManager::Instance().PlayButtonSound();
    if (m_onNextLevel) m_onNextLevel();
  }
  void OnButtonClose() { ClosePopUp(true, false); }

 private:
  Action m_onNextLevel;
};

}  // namespace Harlune::Purrloop
