/*
 * Shows the outcome of a finished song and leads on from it. On first show the stars are read from
 * GameManager, saved if they beat the stored best, and revealed one by one, while the list is
 * filled with songs to play next. The subclass supplies the stored stars and the next songs
 * through virtual methods. The buttons then replay, go on, open the song list or return home.
 */
#include "modes/pawkeys/songs/song_result_pop_up.h"

#include "analytics/tracking_manager.h"
#include "audio/clip_sound_manager.h"
#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "modes/pawkeys/songs/ui_pop_up_list_song.h"
#include "shell/hl_scene_manager.h"

namespace Harlune::Pawkeys {
namespace {
constexpr int kAllStars = 3;
constexpr int kNextSongs = 10;
}  // namespace

void SongResultPopUp::OnCreate() {
  const kit::ResultButtons& buttons = m_view.buttons;
  buttons.home.OnClick(*this, &SongResultPopUp::OnButtonHome);
  buttons.list.OnClick(*this, &SongResultPopUp::OnButtonListSong);
  buttons.winReplay.OnClick(*this, &SongResultPopUp::OnButtonReplay);
  buttons.loseReplay.OnClick(*this, &SongResultPopUp::OnButtonReplay);
  buttons.winNext.OnClick(*this, &SongResultPopUp::OnButtonNextSong);
  buttons.loseNext.OnClick(*this, &SongResultPopUp::OnButtonNextSongAds);
}

void SongResultPopUp::OnFirstShow() {
  UIPopUp::OnFirstShow();
  const GameManager& game = GameManager::Instance();
  // Capped, because the count also indexes the star objects and names a sound.
  const int stars = std::min(game.Song_CurrentStar, kAllStars);
  m_isCompletedSong = stars == kAllStars;
  SaveResult(*game.CurrentSong, stars);

  const SongList next = NextSongs(game.CurrentSong, kNextSongs);
  // The first song offered is also the one that the next buttons start; with none, both buttons
  // are hidden.
  m_nextSong = next.empty() ? nullptr : next.front();
  m_view.songList.SetUp(next);
  m_view.buttons.winNext.SetActive(!next.empty());
  m_view.buttons.loseNext.SetActive(!next.empty());

  m_view.buttons.buttonWin.SetActive(m_isCompletedSong);
  m_view.buttons.buttonLose.SetActive(!m_isCompletedSong);
  // The cat is easier to please than the buttons: one star makes it cheer, while the winning set
  // needs all three.
  m_view.cat.Play(stars > 0 ? "cheer" : "sad", true);
}

void SongResultPopUp::SaveResult(const SongDataModel& song, int stars) {
  m_view.txtSongName.text = song.Name;
  if (stars > 0) {
    StartRoutine(RevealStars(stars));
    // A worse run never lowers the record: with 2 stored, a run of 1 leaves 2 and a run of 3
    // writes 3.
    if (BestStars(song.ID) < stars) StoreStars(song.ID, stars);
  }
  TrackingManager::Instance().LogEvent(TrackingEventName::SONG_END,
                                       StringPairs{TrackingEventParameterName::SONG_NAME, song.SongNameDownload,
                                                   TrackingEventParameterName::SONG_MODE, ToString(song.Price.Type)});
}

// Three stars appear at about 0, 0.5 and 1 second, and the closing sound, "pt_star_3", follows at
// about 1.7. The view needs at least `count` stars.
Routine SongResultPopUp::RevealStars(int count) {
  for (int i = 0; i < count; ++i) {
    m_view.stars[i]->SetActive(true);
    SoundManager::Instance().PlaySound("event:/MiniGame/pt_star_take");
    GameManager::Instance().OnTriggerVibration();
    co_await Seconds(0.5f);
  }
  co_await Seconds(TIME_STEP);
  SoundManager::Instance().PlaySound("event:/MiniGame/pt_star_" + std::to_string(count));
}

void SongResultPopUp::OnButtonReplay() {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().PlaySongWithMode(GameManager::Instance().CurrentSong);
}

void SongResultPopUp::OnButtonNextSong() {
  if (!m_nextSong) return;
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().PlaySongWithMode(m_nextSong);
}

void SongResultPopUp::OnButtonHome() {
  SoundManager::Instance().PlayButtonSound();
  ClipSoundManager::Instance().StopSong();
  HLSceneManager::Instance().LoadScene(SceneID::MenuHome);
}

void SongResultPopUp::OnButtonListSong() { UI_PopUp_ListSong::Open(); }

}  // namespace Harlune::Pawkeys
