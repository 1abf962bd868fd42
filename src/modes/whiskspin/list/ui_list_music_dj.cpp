/*
 * Builds the rows of mixes and plays their previews. A row's toggle posts the listen event; the
 * list answers it by driving the player, while the rows redraw themselves from the same event.
 */
#include "modes/whiskspin/list/ui_list_music_dj.h"

#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"

namespace Harlune::Whiskspin {

void UI_ListMusicDJ::SetUp(const MusicDJList& musicDJs) {
  // Each background set has its own counter, so phase 1 mixes cycle 0, 1, 0 through two
  // backgrounds even when other phases lie between them.
  std::array<std::size_t, 2> used{};
  float& height = m_listMusicDJContent.size.y;
  for (const MusicDJDataModel* musicDJ : musicDJs) {
    const std::size_t set = musicDJ->Phase == 1 ? 0 : 1;
    const std::vector<SpriteRef>& bgs = m_bgs[set].values;
    Object& row = m_listMusicDJContent.Instantiate(m_musicItemPrefab);
    row.name = musicDJ->MusicName;
    // Half a row below the present bottom: with rows 100 tall, the first goes to -50 and the
    // second to -150.
    row.position.y = -height - row.size.y / 2;
    height += row.size.y;
    row.Get<UI_MusicWhiskspinItem>()->SetUp(*musicDJ, bgs.empty() ? nullptr : bgs[used[set]++ % bgs.size()]);
  }
}

void UI_ListMusicDJ::OnEnable() {
  RegisterListener(*this, DJ_EventID::OnListenMusicDJ, &UI_ListMusicDJ::OnListenMusic);
}

void UI_ListMusicDJ::OnDisable() {
  RemoveListener(*this, DJ_EventID::OnListenMusicDJ, &UI_ListMusicDJ::OnListenMusic);
  m_previewed = nullptr;
  m_audio.Stop();
}

void UI_ListMusicDJ::OnUpdate() {
  // The preview has ended, or the list that played it was closed.
  if (m_previewed && !MixPlayer::IsAnyPlaying()) {
    // The event comes back to OnListenMusic, which clears m_previewed and so ends the posting.
    PostEvent(*this, DJ_EventID::OnListenMusicDJ, MixListening(m_previewed, false));
  }
}

void UI_ListMusicDJ::OnListenMusic(const MixListening& sender) {
  const auto& [musicDJ, isPlaying] = sender;
  m_previewed = isPlaying ? musicDJ : nullptr;
  if (isPlaying) {
    m_audio.PlayAlone(GameManager::Instance().LoadMusicDJClip(*musicDJ));
  } else {
    m_audio.Stop();
  }
}

}  // namespace Harlune::Whiskspin
