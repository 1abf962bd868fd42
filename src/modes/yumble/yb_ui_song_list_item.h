/*
 * Gives the shared song row this mode's own best stars, read from the profile whenever it asks.
 */
#pragma once

#include "core/profile/profile_manager.h"
#include "modes/pawkeys/songs/song_row.h"

namespace Harlune::Yumble {

class YB_UISongListItem : public Pawkeys::SongRow {
 public:
  using SongRow::SongRow;

 private:
  int BestStars(int songID) const override { return ProfileManager::Instance().YB_Music_GetStarTaked(songID); }
};

}  // namespace Harlune::Yumble
