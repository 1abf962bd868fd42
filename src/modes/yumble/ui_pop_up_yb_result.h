/*
 * Connects the shared song result popup to this mode's records: the overrides read the best stars,
 * store new ones and supply the songs to offer next, so the base class needn't know where they are
 * kept.
 */
#pragma once

#include "core/game_manager.h"
#include "core/profile/profile_manager.h"
#include "modes/pawkeys/songs/song_result_pop_up.h"

namespace Harlune::Yumble {

class UI_PopUp_YBResult : public Pawkeys::SongResultPopUp {
 public:
  using SongResultPopUp::SongResultPopUp;

 private:
  int BestStars(int songID) const override { return ProfileManager::Instance().YB_Music_GetStarTaked(songID); }
  void StoreStars(int songID, int stars) override { ProfileManager::Instance().YB_Music_TakeStar(songID, stars); }
  SongList NextSongs(const SongRef& current, int count) const override {
    return GameManager::Instance().YB_Music_GetListSongResult(current, count);
  }
};

}  // namespace Harlune::Yumble
