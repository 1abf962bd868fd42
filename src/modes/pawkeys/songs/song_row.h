#pragma once

#include "core/ui_song_list_item.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Harlune::Pawkeys {

// The payload of "UpdateSongPreview": a song, and whether it is to be heard.
using SongPreview = std::pair<SongRef, bool>;

// A row that previews its song and plays it. Each tile mode says where its stars are kept.
class SongRow : public UI_SongListItem {
 public:
  struct View {
    Image& imgDisk;
    Text& txtSongName;
    std::vector<Object*> stars;
    Button& btnPlay;
    Button& btnListen;
    Object& objPlaying;  // shown during the preview
    Object& objPausing;  // shown otherwise
  };
  explicit SongRow(View view) : m_view(std::move(view)) {}

  void SetUp(SongRef song, SpriteRef sprDisk) override;
  void OnButtonPlay();
  void OnButtonListening();
  const SongRef& Song() const { return m_songData; }

 private:
  virtual int BestStars(int songID) const = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSongPreview(const SongPreview& preview);
  void ShowPlaying(bool playing);

  View m_view;
  SongRef m_songData;
  bool m_isPlaying = false;
};

}  // namespace Harlune::Pawkeys
