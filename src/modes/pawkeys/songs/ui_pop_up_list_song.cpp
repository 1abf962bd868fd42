#include "modes/pawkeys/songs/ui_pop_up_list_song.h"

#include "audio/clip_sound_manager.h"
#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "modes/pawkeys/songs/song_row.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/popups/ui_pop_up_setting.h"

namespace Harlune::Pawkeys {

void UI_PopUp_ListSong::Open() {
  SoundManager::Instance().PlayButtonSound();
  UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::PK_POPUP_LISTSONG);
}

void UI_PopUp_ListSong::OnButtonSetting() { Purrloop::UI_PopUp_Setting::Open(); }

void UI_PopUp_ListSong::OnDisable() {
  const GameManager& game = GameManager::Instance();
  ClipSoundManager::Instance().StopSong();
  ClipSoundManager::Instance().LoadChartClip();  // a preview has replaced the clip
  if (!game.CurrentSong) return;
  // The rows of a result behind this popup may be showing the preview too.
  PostEvent(*this, PawkeysEventID::UpdateSongPreview, SongPreview(game.CurrentSong, false));
}

}  // namespace Harlune::Pawkeys
