#pragma once

#include "core/records/tween_config.h"
#include "modes/whiskspin/list/ui_list_music_dj.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune::Whiskspin {

// Stores and shows a run's stars, and offers the next mixes.
class UI_PopUp_Result : public UIPopUp {
 public:
  struct View {
    Text& txtMusicName;
    UI_ListMusicDJ& listMusicDJ;
    int numMusicDJItem;
    std::vector<Object*> stars;
    float deltaShowStar;       // seconds
    Object& booter;            // slides in after the stars
    TweenConfig tweenBooster;  // from endValue below its place
    Object& btnWin;
    Object& btnLose;
    Object& iconAds;
    std::vector<Object*> btnsNext;  // hidden when there is no next mix
  };

  explicit UI_PopUp_Result(View view);

  void SetUp(int starTaked);

  void OnButtonHome();
  void OnButtonRetry();
  void OnButtonNextSong();
  void OnButtonNextSongAds();
  void OnButtonListSong();
  void OnButtonBack() {}
  void OnButtonSetting() {}

 private:
  Routine RevealStars(int count, float booterY);
  void OfferNextMixes(bool hasWon);

  Text& m_txtMusicName;
  UI_ListMusicDJ& m_listMusicDJ;
  int m_numMusicDJItem;
  std::vector<Object*> m_stars;
  float m_deltaShowStar;
  Object& m_booter;
  TweenConfig m_tweenBooster;
  Object& m_btnWin;
  Object& m_btnLose;
  Object& m_iconAds;
  std::vector<Object*> m_btnsNext;
  const MusicDJDataModel* m_nextMusicDJ = nullptr;
};

}  // namespace Harlune::Whiskspin
