/*
 * Takes a row's best stars from the profile's music record and leaves the rest to SongRow.
 */
#pragma once

#include "core/profile/profile_manager.h"
#include "modes/pawkeys/songs/song_row.h"

namespace Harlune::Pawkeys {

class PT_UISongListItem : public SongRow {
 public:
  using SongRow::SongRow;

 private:
  int BestStars(int songID) const override { return ProfileManager::Instance().Music_GetStarTaked(songID); }
};

}  // namespace Harlune::Pawkeys
