#include "modes/whiskspin/list/ui_pop_up_list_music_whiskspin.h"

#include "audio/sound_manager.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune::Whiskspin {

void UI_PopUp_ListMusicWhiskspin::OnFirstShow() {
  UIPopUp::OnFirstShow();
  m_listMusicDJ.SetUp(GameManager::Instance().GetAllMusicDJs());
}

void UI_PopUp_ListMusicWhiskspin::OnButtonSetting() {
  SoundManager::Instance().PlayButtonSound();
  UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_PopUp_Setting);
}

}  // namespace Harlune::Whiskspin
