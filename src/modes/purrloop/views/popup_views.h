#pragma once

#include "modes/purrloop/popups/ui_pop_up_tut.h"

namespace Harlune::Purrloop {

// Templates.
void BuildHelpPopUp(Object& root);
// The instruments' icons that the help shows, whichever phase is played.
std::vector<std::string> HelpResources();
void BuildCongratulatePopUp(Object& root);
void BuildUnlockNewLevelPopUp(Object& root);

// On a canvas of its own, hidden.
UI_PopUp_Tut& AddTutorialOverlay(Object& scene);

}  // namespace Harlune::Purrloop
