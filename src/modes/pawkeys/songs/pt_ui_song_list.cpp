/*
 * Feeds a recycling scroll list from a list of songs and turns preview events into sound. Every
 * SetUp stores the songs and goes through RefreshView, which connects the scroller on first use
 * and then reloads it. The scroller calls back for the count, height and content of its rows.
 */
#include "modes/pawkeys/songs/pt_ui_song_list.h"

#include "audio/clip_sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "core/util/main_game_utils.h"

namespace Harlune::Pawkeys {

void PT_UISongList::OnEnable() {
  RegisterListener(*this, PawkeysEventID::UpdateSongPreview, &PT_UISongList::OnSongPreview);
}

void PT_UISongList::OnDisable() {
  RemoveListener(*this, PawkeysEventID::UpdateSongPreview, &PT_UISongList::OnSongPreview);
}

void PT_UISongList::OnStart() {
  if (!m_isManualSetup) SetUp();
}

void PT_UISongList::Init() {
  // Mode and row template are chosen on the first call and kept for the component's life.
  if (std::exchange(m_isInit, true)) return;
  m_currentMode = GameManager::Instance().Mode;
  m_currentSongCellView = m_currentMode == GameMode::Pawkeys ? m_view.ptSongCellView : m_view.ybSongCellView;
  // The callbacks read the song list when they are called, so a new list needs a reload but no new
  // source.
  m_view.scroller.SetSource(*this, {.count = [this] { return GetNumberOfCells(); },
                                    .rowHeight = [](int) { return GameConfig::UI_SONG_SIZE; },
                                    .row = [this](int index) { return GetCellView(index); }});
}

void PT_UISongList::SetUp() { SetUp(GameManager::Instance().Music_GetListSong(GameManager::Instance().Mode)); }

void PT_UISongList::SetUp(SongList listSong) {
  m_listSongData = std::move(listSong);
  RefreshView();
}

void PT_UISongList::RefreshView() {
  Init();
  m_view.scroller.Reload(m_currentPosition);
}

Object* PT_UISongList::GetCellView(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= GetNumberOfCells()) return nullptr;
  Object& cell = m_view.scroller.TakeRow(m_currentSongCellView);
  cell.Get<UI_SongListItem>()->SetUp(m_listSongData[dataIndex], m_view.textureSong.GetSprite(dataIndex));
  return &cell;
}

void PT_UISongList::OnSongPreview(const SongPreview& preview) {
  const auto& [song, playing] = preview;
  if (playing) {
    ClipSoundManager::Instance().ListenSong(*song, GameManager::Instance().Mode);
  } else {
    // A stop event ends the sound whichever song it names.
    ClipSoundManager::Instance().StopSong();
  }
}

}  // namespace Harlune::Pawkeys
