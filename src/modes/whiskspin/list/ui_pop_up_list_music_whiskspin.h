/*
 * Declares the pop-up that lists all mixes; it borrows the list by reference, so the list has to
 * live as long as it does.
 */
#pragma once

#include "modes/whiskspin/list/ui_list_music_dj.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune::Whiskspin {

// All the mixes.
class UI_PopUp_ListMusicWhiskspin : public UIPopUp {
 public:
  explicit UI_PopUp_ListMusicWhiskspin(UI_ListMusicDJ& list) : m_listMusicDJ(list) {}

  void OnButtonSetting();
  void OnButtonClose() { ClosePopUp(true, false); }

 private:
  void OnFirstShow() override;

  UI_ListMusicDJ& m_listMusicDJ;
};

}  // namespace Harlune::Whiskspin
