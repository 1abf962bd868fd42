/*
 * Shows a song with its disk and best stars, and lets the player start or preview it. The preview
 * button plays nothing itself: it posts an event, which the list answers with sound and the rows
 * with their icons. Since rows listen to the same event, starting one preview resets the others.
 */
#include "modes/pawkeys/songs/song_row.h"

#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"

namespace Harlune::Pawkeys {

void SongRow::OnCreate() {
  m_view.btnPlay.OnClick(*this, &SongRow::OnButtonPlay);
  m_view.btnListen.OnClick(*this, &SongRow::OnButtonListening);
}

void SongRow::OnEnable() {
  RegisterListener(*this, PawkeysEventID::UpdateSongPreview, &SongRow::OnSongPreview);
  ShowPlaying(false);  // a preview does not outlast the popup that it was started in
}

void SongRow::OnDisable() { RemoveListener(*this, PawkeysEventID::UpdateSongPreview, &SongRow::OnSongPreview); }

void SongRow::SetUp(SongRef song, SpriteRef sprDisk) {
  // Without a song the row keeps what it showed before.
  if (!song) return;
  m_songData = std::move(song);
  m_view.txtSongName.text = m_songData->Name;
  m_view.btnPlay.SetActive(true);
  const int best = BestStars(m_songData->ID);
  // A best of 2 shows the first two stars and hides the rest.
  for (int i = 0; Object * star : m_view.stars) star->SetActive(i++ < best);
  m_view.imgDisk.sprite = std::move(sprDisk);
  m_view.imgDisk.SetNativeSize();
  ShowPlaying(false);
}

void SongRow::OnButtonPlay() {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().PlaySongWithMode(m_songData);
}

void SongRow::OnButtonListening() {
  m_isPlaying = !m_isPlaying;
  PostEvent(*this, PawkeysEventID::UpdateSongPreview, SongPreview(m_songData, m_isPlaying));
}

void SongRow::OnSongPreview(const SongPreview& preview) {
  const auto& [song, playing] = preview;
  // Matched by id, so a row in another list that holds the same song shows the preview too. A stop
  // clears every listening row.
  ShowPlaying(playing && m_songData && song->ID == m_songData->ID);
}

void SongRow::ShowPlaying(bool playing) {
  m_isPlaying = playing;
  m_view.objPlaying.SetActive(playing);
  m_view.objPausing.SetActive(!playing);
}

}  // namespace Harlune::Pawkeys
