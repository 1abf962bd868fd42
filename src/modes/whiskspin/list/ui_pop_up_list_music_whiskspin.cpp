/*
 * Fills the list on the first show only: SetUp appends rows, so a second call would list each mix
 * twice.
 */
#include "modes/whiskspin/list/ui_pop_up_list_music_whiskspin.h"

#include "core/game_manager.h"
#include "shell/popups/ui_pop_up_setting.h"

namespace Harlune::Whiskspin {

void UI_PopUp_ListMusicWhiskspin::OnFirstShow() {
  UIPopUp::OnFirstShow();
  m_listMusicDJ.SetUp(GameManager::Instance().GetAllMusicDJs());
}

void UI_PopUp_ListMusicWhiskspin::OnButtonSetting() { Purrloop::UI_PopUp_Setting::Open(); }

}  // namespace Harlune::Whiskspin
