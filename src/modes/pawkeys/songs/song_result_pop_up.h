#pragma once

#include "engine/anim/skeleton.h"
#include "kit/dialog.h"
#include "modes/pawkeys/songs/pt_ui_song_list.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune::Pawkeys {

// Closes a run of either tile mode: reveals and stores its stars, and offers the next songs.
class SongResultPopUp : public UIPopUp {
 public:
  static constexpr float TIME_STEP = 0.2f;  // seconds

  struct View {
    PT_UISongList& songList;
    Text& txtSongName;
    std::vector<Object*> stars;
    Skeleton& cat;
    kit::ResultButtons buttons;
  };
  explicit SongResultPopUp(View view) : m_view(std::move(view)) {}

  void OnButtonReplay();
  void OnButtonNextSong();
  void OnButtonNextSongAds() { OnButtonNextSong(); }  // every song is owned, so no video comes first
  void OnButtonHome();
  void OnButtonListSong();

 private:
  // The mode's part of the profile and its catalogue.
  virtual int BestStars(int songID) const = 0;
  virtual void StoreStars(int songID, int stars) = 0;
  virtual SongList NextSongs(const SongRef& current, int count) const = 0;

  void OnCreate() override;
  void OnFirstShow() override;
  void SaveResult(const SongDataModel& song, int stars);
  Routine RevealStars(int count);

  View m_view;
  SongRef m_nextSong;
  bool m_isCompletedSong = false;
};

}  // namespace Harlune::Pawkeys
