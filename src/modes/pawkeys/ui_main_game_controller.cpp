/*
 * Keeps the Pawkeys HUD in step with the run. A score event drives two listeners: one shows the
 * word for the tap's grade, the other moves the progress bar. The progress and the star count are
 * asked of the game controller each time and not stored here. The third star and a completed song
 * both lead to Celebrate, which plays the finale and then ends the run through the game
 * controller.
 */
#include "modes/pawkeys/ui_main_game_controller.h"

#include "ads/ads_manager.h"
#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "modes/pawkeys/board/velmora_game_play.h"
#include "modes/pawkeys/main_game_scene_manager.h"
#include "modes/pawkeys/songs/ui_pop_up_list_song.h"
#include "modes/pawkeys/themes/themes_in_game_controller.h"
#include "shell/screen/ui_extensions.h"

namespace Harlune::Velmora {
namespace {
constexpr int kBestGrade = 3;
constexpr int kLastStar = 3;
}  // namespace

void UIMainGameController::OnCreate() { AdsManager::Instance().HideBanner(); }

void UIMainGameController::OnEnable() {
  RegisterListener(*this, PawkeysEventID::PT_OnIncreaseScore, &UIMainGameController::DisplayScore);
  RegisterListener(*this, PawkeysEventID::PT_OnIncreaseScore, &UIMainGameController::RefreshProgress);
}

void UIMainGameController::OnDisable() {
  // Mirrors OnEnable, so that a HUD that is enabled again does not hear an event twice.
  RemoveListener(*this, PawkeysEventID::PT_OnIncreaseScore, &UIMainGameController::DisplayScore);
  RemoveListener(*this, PawkeysEventID::PT_OnIncreaseScore, &UIMainGameController::RefreshProgress);
}

void UIMainGameController::OnStart() {
  if (const SongRef& song = GameManager::Instance().CurrentSong) m_view.txtSongName.text = song->Name;
  m_view.sliChallengeScore.SetActive(true);
}

void UIMainGameController::OffStatusBar() {
  m_view.statusBar.SetActive(false);
  m_view.startUI.SetActive(false);
  m_themeController.OffUIThemeSelect();
}

void UIMainGameController::DisplayStart(const std::string& content) {
  Object& label = m_view.txtStart.GetObject();
  label.SetActive(true);
  // Finishes a punch still running from the last word, so that the new one starts from the full
  // scale.
  CompleteTweens(label);
  tween::PunchScale(label, Vec2(0.2f), 0.3f);
  m_view.txtStart.text = content + "!";
}

void UIMainGameController::DisplayScore(const EventParam& sender) {
  // Grade 3 becomes index 0 and grade 1 index 2. An event that carries no int changes nothing.
  if (const int* grade = std::any_cast<int>(&sender)) DisplayQuality(kBestGrade - *grade);
}

void UIMainGameController::DisplayQuality(int index) {
  // An index outside the list hides every word.
  for (int i = 0; Animator * text : m_view.animTxtQualityCat) {
    const bool isShown = i++ == index;
    text->SetActive(isShown);
    if (isShown) text->Play(m_animTxtQualityCatName);
  }
}

void UIMainGameController::RefreshProgress() {
  m_view.sliChallengeScore.SetValue(m_gameController.GetCurrentSongPercentChallenge());
}

void UIMainGameController::ProcessShowStar(bool /*forceShowStar*/) {
  const int stars = CurrentCountStar();
  if (stars < 1 || stars > kLastStar) return;
  // Only the star of the current count changes, so this has to be called as each star is won.
  m_view.objStarChallenge[stars - 1]->SetActive(true);
  m_view.imgStarNormal[stars - 1]->SetEnabled(false);
  if (stars == kLastStar) StartRoutine(Celebrate(1));
}

void UIMainGameController::DisplayCompletedSong(float speedRatio) {
  // Switched off first, so that Celebrate enables it afresh even if it was showing.
  m_view.vfxCompletedSong.SetActive(false);
  // A speed ratio of 1.5 waits 0.2 seconds; the ratio must not be zero.
  StartRoutine(Celebrate(0.3f / speedRatio));
}

Routine UIMainGameController::Celebrate(float delay) {
  co_await Seconds(delay);
  m_view.vfxCompletedSong.SetActive(true);
  SoundManager::Instance().PlaySound(SoundManager::HAND_CLAP);
  co_await Seconds(3);
  m_gameController.ProcessEndGame();
}

int UIMainGameController::CurrentCountStar() const { return m_gameController.CurrentNumStar; }

Vec3 UIMainGameController::WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) {
  return UIExtensions::WorldToUISpace(parentCanvas, worldPos);
}

void UIMainGameController::OnButtonListSong() { Pawkeys::UI_PopUp_ListSong::Open(); }

void UIMainGameController::OnButtonMenuHome() {
  SoundManager::Instance().PlayButtonSound();
  m_gameController.SceneController().OnLevaveGame();
}

}  // namespace Harlune::Velmora
