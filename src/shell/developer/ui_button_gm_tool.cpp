/*
 * Checks for debug mode whenever the component is enabled, and opens the panel's template through
 * the popup manager.
 */
#include "shell/developer/ui_button_gm_tool.h"

#include "core/hl_game_config.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune {

void UIButtonGMTool::OnEnable() { SetActive(HLGameConfig::Instance().IsDebugMode); }

void UIButtonGMTool::OnButtonGMTool() {
  UIPopUpManager::Instance().CreatePopUp(m_prefabGMTool, PopUpAppearType::None, 0.4f, Vec3(0), true, true, false);
}

}  // namespace Harlune
