/*
 * Setup hides the message, so a step that wants it calls ShowMsg afterwards. Closing a hidden
 * overlay does nothing and keeps the callback.
 */
#include "modes/purrloop/popups/ui_pop_up_tut.h"

namespace Harlune::Purrloop {

void UI_PopUp_Tut::Setup(Vec2 maskSize, Vec2 maskPosition) {
  m_txtMsg.SetActive(false);
  SpotlightPopup::Setup(maskSize, maskPosition);
}

void UI_PopUp_Tut::ShowMsg(const std::string& msg) {
  if (!msg.empty()) m_txtMsg.text = msg;
  m_txtMsg.SetActive(true);
}

void UI_PopUp_Tut::ClosePopUp() {
  if (!GetObject().IsActiveSelf()) return;
  SetActive(false);
  // Emptied before it runs, so the callback may set a new one.
  if (const Action onClosed = std::exchange(m_onClosed, nullptr)) onClosed();
}

}  // namespace Harlune::Purrloop
