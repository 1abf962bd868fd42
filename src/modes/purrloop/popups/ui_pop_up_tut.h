#pragma once

#include "engine/ui/text.h"
#include "modes/purrloop/stage/spotlight_popup.h"

namespace Harlune::Purrloop {

// The tutorial's overlay. It is part of the scene, and is shown and hidden without the popup manager.
class UI_PopUp_Tut : public SpotlightPopup {
 public:
  UI_PopUp_Tut(const View& view, Text& message) : SpotlightPopup(view), m_txtMsg(message) {}

  void Setup(Vec2 maskSize, Vec2 maskPosition) override;
  void SetUp(Action onClosed) { m_onClosed = std::move(onClosed); }
  // Without a text the message keeps the one it has.
  void ShowMsg(const std::string& msg = "");
  // Hides the overlay, if it is shown, and runs the callback once.
  void ClosePopUp();
  void ClosePopUp(bool hasSound, bool closeByButtonBack) override { UIPopUp::ClosePopUp(hasSound, closeByButtonBack); }

 private:
  Text& m_txtMsg;
  Action m_onClosed;
};

}  // namespace Harlune::Purrloop
