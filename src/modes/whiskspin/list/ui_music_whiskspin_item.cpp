/*
 * Shows one mix with its stars, its listen toggle and either the play or the ad button. Stars and
 * ownership are read from the profile, the listen state from events. SetUp has to come before any
 * event or press, since the handlers dereference m_musicDJ.
 */
#include "modes/whiskspin/list/ui_music_whiskspin_item.h"

#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "modes/whiskspin/list/mix_choice.h"

namespace Harlune::Whiskspin {

UI_MusicWhiskspinItem::UI_MusicWhiskspinItem(View view)
    : m_bg(view.bg),
      m_txtName(view.txtName),
      m_stars(std::move(view.stars)),
      m_objPlaying(view.objPlaying),
      m_objPausing(view.objPausing),
      m_btnPlay(view.btnPlay),
      m_btnAds(view.btnAds) {}

void UI_MusicWhiskspinItem::OnEnable() {
  RegisterListener(*this, DJ_EventID::OnListenMusicDJ, &UI_MusicWhiskspinItem::OnListenMusic);
  RegisterListener(*this, DJ_EventID::OnUnlockMusicDJ, &UI_MusicWhiskspinItem::OnUnlockMusicDJ);
  if (m_musicDJ) ShowProgress();  // a run may have ended while the list was closed
}

void UI_MusicWhiskspinItem::OnDisable() {
  RemoveListener(*this, DJ_EventID::OnListenMusicDJ, &UI_MusicWhiskspinItem::OnListenMusic);
  RemoveListener(*this, DJ_EventID::OnUnlockMusicDJ, &UI_MusicWhiskspinItem::OnUnlockMusicDJ);
  // A disabled row hears no events, so it drops to the paused look rather than come back showing a
  // preview that has since ended.
  SetListenStateView(false);
}

void UI_MusicWhiskspinItem::SetUp(const MusicDJDataModel& musicDJ, SpriteRef bg) {
  m_musicDJ = &musicDJ;
  m_bg.sprite = std::move(bg);
  m_txtName.text = musicDJ.MusicName;
  SetListenStateView(false);
  ShowProgress();
}

void UI_MusicWhiskspinItem::ShowProgress() {
  const int best = ProfileManager::Instance().MusicDJHighStar(m_musicDJ->MusicName);
  // With a best of 2, stars 0 and 1 light up and the rest go dark.
  for (int i = 0; i < std::ssize(m_stars); ++i) m_stars[i]->SetActive(i < best);
  OnUnlockMusicDJ();
}

void UI_MusicWhiskspinItem::SetListenStateView(bool isPlaying) {
  m_isPlaying = isPlaying;
  m_objPlaying.SetActive(isPlaying);
  m_objPausing.SetActive(!isPlaying);
}

void UI_MusicWhiskspinItem::OnUnlockMusicDJ() {
  // The event names no mix, so each row looks up its own ownership again; exactly one of the two
  // buttons ends up active.
  const bool owned = ProfileManager::Instance().IsOwnedMusicDJ(*m_musicDJ);
  m_btnPlay.SetActive(owned);
  m_btnAds.SetActive(!owned);
}

void UI_MusicWhiskspinItem::OnToggleListen() {
  // Asks for the opposite of what the row shows. m_isPlaying changes only when the event arrives
  // in OnListenMusic.
  PostEvent(*this, DJ_EventID::OnListenMusicDJ, MixListening(m_musicDJ, !m_isPlaying));
}

void UI_MusicWhiskspinItem::OnListenMusic(const MixListening& sender) {
  const auto& [musicDJ, isPlaying] = sender;
  // Starting one mix turns the other rows off, and a stop turns off every row, whichever mix it
  // carries.
  SetListenStateView(isPlaying && musicDJ->MusicName == m_musicDJ->MusicName);
}

void UI_MusicWhiskspinItem::OnButtonPlay() { ChooseMix(*m_musicDJ); }

void UI_MusicWhiskspinItem::OnButtonAds() { ChooseMixByVideo(*this, *m_musicDJ); }

}  // namespace Harlune::Whiskspin
