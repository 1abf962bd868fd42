/*
 * Leads the player from the start screen through the count-down into the run, then fills the bar
 * and lights its stars. PrepareNewGame has to store the callback before the start button is
 * pressed, because the count-down calls it unchecked. m_indexStar is both the next star to win and
 * the number won so far.
 */
#include "modes/whiskspin/ui_main_game_controller.h"

#include "analytics/tracking_manager.h"
#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "modes/whiskspin/dj_game_config.h"
#include "modes/whiskspin/list/mix_choice.h"
#include "shell/scene_id.h"

namespace Harlune::Whiskspin {

UIMainGameController::UIMainGameController(View view)
    : m_objStartUI(view.objStartUI),
      m_txtMusicName(view.txtMusicName),
      m_btnBack(view.btnBack),
      m_objCooldown(view.objCooldown),
      m_txtCooldown(view.txtCooldown),
      m_cooldownAnim(view.cooldownAnim),
      m_timelineWidth(view.timelineWidth),
      m_stars(std::move(view.stars)),
      m_imgTimeline(view.imgTimeline),
      m_tweenTimeline(view.tweenTimeline) {}

void UIMainGameController::Init() {
  m_indexStar = 0;
  m_starTimelineTargets.clear();
  for (Object* star : m_stars) {
    star->SetActive(false);
    // The parent's x as a share of the bar: at 300 on a bar 600 wide, the star is won at a fill of
    // 0.5. The stars have to be listed from left to right, as CheckNextStar looks only at the next
    // one.
    m_starTimelineTargets.push_back(star->Parent()->position.x / m_timelineWidth);
  }
  m_imgTimeline.fillAmount = 0;
  if (const MusicDJDataModel* mix = GameManager::Instance().CurrentMusicDJ()) m_txtMusicName.text = mix->MusicName;
}

void UIMainGameController::PrepareNewGame(Action onCooldownFinished) {
  m_onCooldownFinished = std::move(onCooldownFinished);
  m_objStartUI.SetActive(true);
  m_objCooldown.SetActive(false);
}

void UIMainGameController::OnButtonStart() {
  m_objStartUI.SetActive(false);
  m_objCooldown.SetActive(true);
  StartRoutine(CountDown());
  TrackingManager::Instance().LogLevelStart(GameMode::Whiskspin, GameManager::Instance().CurrentMusicDJ()->MusicName);
}

Routine UIMainGameController::CountDown() {
  for (int count = 3; count > 0; --count) {
    ShowCount(std::to_string(count));
    co_await Seconds(1);
  }
  ShowCount("Start!");
  const float offsetTouch = DJ_GameConfig::Instance()->offsetTouch;
  // The callback fires offsetTouch before "Start!" has had its full second: with 0.25 it comes
  // 3.75 seconds after the press, and the count-down disappears at 4. The offset should lie
  // between 0 and 1.
  co_await Seconds(1 - offsetTouch);
  m_onCooldownFinished();
  co_await Seconds(offsetTouch);
  m_objCooldown.SetActive(false);
}

void UIMainGameController::ShowCount(std::string text) {
  m_txtCooldown.text = std::move(text);
  m_cooldownAnim.SetTrigger("on");
}

void UIMainGameController::UpdateTimelineProgress(float progress) {
  // Ends the previous fill, so that two tweens do not pull at the bar together; the new one goes
  // on from the fill reached.
  KillTweens(m_imgTimeline);
  tween::Fill(m_imgTimeline, progress, m_tweenTimeline.duration).SetEase(m_tweenTimeline.ease).OnUpdate(*this, [this] {
    CheckNextStar();
  });
}

void UIMainGameController::CheckNextStar() {
  // The bounds test comes first, as m_indexStar is past the last target once every star is won.
  // One call lights at most one star.
  if (m_indexStar >= std::ssize(m_stars) || m_imgTimeline.fillAmount < m_starTimelineTargets[m_indexStar]) return;
  m_stars[m_indexStar++]->SetActive(true);
}

void UIMainGameController::OnButtonListSong() { OpenListOfMixes(); }

void UIMainGameController::OnButtonMenuHome() {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().ChangeSceneWithAds(SceneID::MenuHome, "Whiskspin");
}

void UIMainGameController::OnButtonReset() { SoundManager::Instance().PlayButtonSound(); }

}  // namespace Harlune::Whiskspin
