/*
 * Shows the text through the current scene's popup manager and loads MenuHome from the notice's
 * confirm action, after the notice is hidden.
 */
#include "shell/popups/broken_content_notice.h"

#include "shell/hl_scene_manager.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune {

void ShowBrokenContentNotice(const std::string& what) {
  UIPopUpManager::Instance().CreateNotificationPopUp("Oops!", "This " + what + " can't be played. Let's go back home.",
                                                     [] { HLSceneManager::Instance().LoadScene(SceneID::MenuHome); });
}

}  // namespace Harlune
