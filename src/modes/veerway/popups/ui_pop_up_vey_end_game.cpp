/*
 * Shows the result of a battle: the view count at once, then the reactions one after another, and
 * last the button for the next battle. SetUp resets the parts and starts Reveal, which starts one
 * overlapping RevealReaction for each icon; the three button handlers leave for another scene.
 */
#include "modes/veerway/popups/ui_pop_up_vey_end_game.h"

#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/util/configured_tweens.h"
#include "core/util/main_game_utils.h"
#include "engine/base/random.h"
#include "shell/hl_scene_manager.h"

namespace Harlune::Veerway {

using MainGameUtils::FormatNumber;

UI_PopUp_VeyEndGame::UI_PopUp_VeyEndGame(View view)
    : m_txtView(view.txtView),
      m_txtReactions(std::move(view.txtReactions)),
      m_btnNextBattle(view.btnNextBattle),
      m_eyeTrans(view.eyeTrans),
      m_reactionIcons(std::move(view.reactionIcons)),
      m_reactionTargets(std::move(view.reactionTargets)) {}

void UI_PopUp_VeyEndGame::SetUp(int view, std::vector<int> countReactions) {
  m_txtView.text = FormatNumber(view);
  m_countReactions = std::move(countReactions);
  m_btnNextBattle.SetActive(false);
  for (Text* counter : m_txtReactions) counter->text = "0";
  for (Object* icon : m_reactionIcons) {
    icon->SetWorldPosition(m_eyeTrans.WorldPosition());
    icon->scale = Vec2(0);
  }
  // Started last, since the routines read the counts and move the icons that were set above.
  StartRoutine(Reveal());
}

Routine UI_PopUp_VeyEndGame::Reveal() {
  co_await Seconds(0.5f);
  for (std::size_t kind = 0; kind < m_reactionIcons.size(); ++kind) {
    StartRoutine(RevealReaction(kind));
    co_await Seconds(m_deltaJump);
  }
  // The last reaction has already had m_deltaJump of its time, so the button waits a little longer
  // than its jump and count need.
  co_await Seconds(m_tweenJump.duration + m_tweenHitUp.duration + m_tweenHitDown.duration +
                   m_deltaCount * static_cast<float>(m_countStep));
  GrowIn(m_btnNextBattle, {1, 0.5f, Ease::OutBack});
}

Routine UI_PopUp_VeyEndGame::RevealReaction(std::size_t kind) {
  Object& icon = *m_reactionIcons.at(kind);
  Object& target = *m_reactionTargets.at(kind);
  // Icons, targets, counters and counts go together by index. Reveal counts the icons, so a
  // shorter list among the others makes at() throw.
  Text& counter = *m_txtReactions.at(kind);
  const int result = m_countReactions.at(kind);

  icon.scale = Vec2(1);
  tween::Jump(icon, target.WorldPosition(), m_tweenJump.endValue, m_tweenJump.duration);
  co_await Seconds(m_tweenJump.duration);
  Bump(target, m_tweenHitUp, m_tweenHitDown);
  for (int step = 1; step <= m_countStep; ++step) {
    // Whole-number division keeps the steps even but drops the remainder: 47 in ten steps counts
    // 4, 8, up to 40. The line after the loop then sets the exact 47.
    counter.text = FormatNumber(result / m_countStep * step);
    co_await Seconds(m_deltaCount);
  }
  counter.text = FormatNumber(result);
}

void UI_PopUp_VeyEndGame::OnButtonHome() {
  SoundManager::Instance().PlayButtonSound();
  HLSceneManager::Instance().LoadScene(SceneID::MenuHome);
}

void UI_PopUp_VeyEndGame::OnButtonTryAgain() {
  SoundManager::Instance().PlayButtonSound();
  HLSceneManager::Instance().LoadScene(SceneID::VeerwayMainGame);
}

void UI_PopUp_VeyEndGame::OnButtonNextBattle() {
  SoundManager::Instance().PlayButtonSound();
  // The phase is chosen before the scene loads. Trying again skips this and keeps the current one.
  GameManager::Instance().LoadCurrentPhase(Random::Int(1, Purrloop::PL_Constant::TOTAL_PHASE + 1));
  HLSceneManager::Instance().LoadScene(SceneID::VeerwayMainGame);
}

}  // namespace Harlune::Veerway
