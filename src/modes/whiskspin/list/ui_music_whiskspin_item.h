#pragma once

#include "core/prelude.h"
#include "core/records/music_dj_data_model.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Harlune::Whiskspin {

// What "on_listen_music_dj" carries: the mix, and whether its preview is to play.
using MixListening = std::pair<const MusicDJDataModel*, bool>;

// One row of a list of mixes.
class UI_MusicWhiskspinItem : public Component {
 public:
  struct View {
    Image& bg;
    Text& txtName;
    std::vector<Object*> stars;
    Object& objPlaying;
    Object& objPausing;
    Object& btnPlay;
    Object& btnAds;
  };

  explicit UI_MusicWhiskspinItem(View view);

  void SetUp(const MusicDJDataModel& musicDJ, SpriteRef bg);
  // The toggle's next press does what it shows.
  void SetListenStateView(bool isPlaying);

  void OnToggleListen();
  void OnButtonPlay();
  void OnButtonAds();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnListenMusic(const MixListening& sender);
  void OnUnlockMusicDJ();
  void ShowProgress();

  Image& m_bg;
  Text& m_txtName;
  std::vector<Object*> m_stars;
  Object& m_objPlaying;
  Object& m_objPausing;
  Object& m_btnPlay;
  Object& m_btnAds;
  const MusicDJDataModel* m_musicDJ = nullptr;
  bool m_isPlaying = false;
};

}  // namespace Harlune::Whiskspin
