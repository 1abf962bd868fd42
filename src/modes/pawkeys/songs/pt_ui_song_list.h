#pragma once

#include "core/game_mode.h"
#include "engine/ui/recycling_list.h"
#include "modes/pawkeys/songs/song_row.h"
#include "modes/pawkeys/songs/ui_song_texture_store.h"

namespace Harlune::Pawkeys {

struct ListSongID {
  std::vector<int> ListIDs;
};

// Fills a scroll list with the rows of either tile mode, and plays their previews.
class PT_UISongList : public Component {
 public:
  struct View {
    UISongTextureStore& textureSong;
    RecyclingList& scroller;
    Template ptSongCellView;
    Template ybSongCellView;
  };
  // With `isManualSetup` it stays empty until its owner calls SetUp.
  PT_UISongList(View view, bool isManualSetup) : m_view(std::move(view)), m_isManualSetup(isManualSetup) {}

  void Init();
  void SetUp();  // the current mode's catalogue
  void SetUp(SongList listSong);
  void RefreshView();

  int GetNumberOfCells() const { return static_cast<int>(m_listSongData.size()); }
  Object* GetCellView(int dataIndex);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnSongPreview(const SongPreview& preview);

  View m_view;
  bool m_isManualSetup;
  bool m_isInit = false;
  GameMode m_currentMode = GameMode::Pawkeys;
  Template m_currentSongCellView;
  SongList m_listSongData;
  float m_currentPosition = 0;  // where a reload scrolls to; 0 is the top
};

}  // namespace Harlune::Pawkeys
