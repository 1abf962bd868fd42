/*
 * Carries the battle scene from choosing the band to the end popup. Each turn brings up a cat and
 * two instruments; a pick hands one to the cat, whose completion callback starts the next turn or,
 * after the last one, shows the battle button. That button passes this object to the battle
 * controller, which can then switch the bands' animations and report the result through it. Until
 * then, OnUpdate follows the stem of the first cat that joined. PrepareScene dereferences the
 * configuration and the phases untested, so CheckContent has to pass first.
 */
#include "modes/veerway/vey_main_game_controller.h"

#include "ads/ads_manager.h"
#include "audio/sound_manager.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/util/configured_tweens.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "modes/purrloop/stage/phase_content.h"
#include "modes/veerway/popups/ui_pop_up_vey_end_game.h"
#include "modes/veerway/vey_battle_controller.h"
#include "shell/hl_scene_manager.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune::Veerway {
namespace {

constexpr char kWinSound[] = "event:/SoundFX/handclap";
constexpr char kLoseSound[] = "event:/Yumble/meow_end";
// The other band is passed the opposite value, 0.1, so the two never share a depth and change
// places when the push turns.
constexpr float kFrontZ = -0.1f;  // of the pushing band

// Either phase meets the other; any other meets one of the two.
std::vector<int> OpponentPhaseNumbers() {
  std::vector<int> candidates{1, 2};
  const std::string& current = GameManager::Instance().CurrentPhase()->id;
  // Ids are strings, so the numbers are compared as text: an id of "1" leaves {2}, and an id that
  // is neither "1" nor "2" removes nothing. The list is therefore never empty when an opponent is
  // drawn from it.
  std::erase_if(candidates, [&](int phase) { return std::to_string(phase) == current; });
  return candidates;
}

}  // namespace

Vey_MainGameController::Vey_MainGameController(const View& view)
    : m_botAds(view.botAds),
      m_gameContent(view.gameContent),
      m_mainCam(view.mainCam),
      m_imgRefreshFill(view.imgRefreshFill),
      m_btnNewOptions(view.btnNewOptions),
      m_btnBattle(view.btnBattle),
      m_txtHeader(view.txtHeader),
      m_mainUIContent(view.mainUIContent),
      m_battleController(view.battleController),
      m_battleNeeds(view.battleNeeds) {}

void Vey_MainGameController::OnStart() {
  Purrloop::LiftContent(m_mainCam, m_botAds, m_gameContent);
  m_mainUIContent.SetActive(true);
  m_battleController.SetActive(false);
  m_btnBattle.SetActive(false);
  // Has to come before the first turn, which reads the phase controller and the list of ad turns
  // made here.
  PrepareScene();
  PlayTurn();
}

void Vey_MainGameController::PrepareScene() {
  const Vey_GameConfig& config = *Vey_GameConfig::Instance();
  m_txtHeader.text = config.msgSelect;

  const Purrloop::PhaseData& currentPhase = *GameManager::Instance().CurrentPhase();
  const Purrloop::PhaseData& opponentPhase = *RandomOpponentPhase();
  // OnUpdate divides the music time by this to fill the refresh image.
  GameManager::MusicLength = currentPhase.refreshTime;
  // The bar and the stage below get the same opponent. Drawing again for the stage could give a
  // different one when both phases are candidates.
  m_battleController.Init(currentPhase, opponentPhase);

  const Template stage = Templates::Find(GameDataFilePath::VEY_PREFAB_MAINGAME_PHASE + currentPhase.id);
  m_phaseController = GetObject().Instantiate(stage).Get<Vey_PhaseController>();
  m_phaseController->PrepareNewGame(m_mainCam, *this, opponentPhase);

  m_btnBattle.SetWorldPosition(m_phaseController->CatShadowOnStageTrans().WorldPosition());
  // Only the height of the cat's shadow is kept: x and z go back to 0 in the parent's space.
  m_btnBattle.SetLocalPosition({0, m_btnBattle.LocalPosition().y, 0});
  m_listIndexTurnAds = RandomListIndexTurnAds(config.turnAmount, config.adsAmount);
}

const Purrloop::PhaseData* Vey_MainGameController::RandomOpponentPhase() {
  std::vector<int> candidates = OpponentPhaseNumbers();
  return GameManager::Instance().LoadPhase(Random::Take(candidates));
}

void Vey_MainGameController::CheckContent(ContentCheck& check) {
  const Vey_GameConfig* config = Vey_GameConfig::Instance();
  const Purrloop::PhaseData* currentPhase = GameManager::Instance().CurrentPhase();
  // Stops at the first missing record, because everything below dereferences both.
  if (!check.Require(config, "the configuration is missing") || !check.Require(currentPhase, "a phase is missing")) {
    return;
  }
  const int turns = config->turnAmount;
  check.Require(turns > 0, "there are no turns");
  // A turn offers a left and a right instrument, so it uses up two. The division drops an odd one:
  // 7 instruments are enough for 3 turns, not for 4.
  check.Require(std::ssize(currentPhase->instruments) / 2 >= turns, "too few instruments for the turns");
  Purrloop::RequirePerformers(check, *currentPhase);
  for (const int number : OpponentPhaseNumbers()) {
    const Purrloop::PhaseData* opponentPhase = GameManager::Instance().FindPhase(number);
    // Moves on to the next candidate instead of returning, so one run reports the problems of both
    // opponents.
    if (!check.Require(opponentPhase, "phase " + std::to_string(number) + " is missing")) continue;
    // Dances and stems are kept by name, so the opponents play only what the player's phase lacks.
    const auto theirs = std::ranges::count_if(opponentPhase->instruments, [&](const Purrloop::InstrumentData& one) {
      // With 8 instruments, 3 of them also in the player's phase by name, 5 count, which is enough
      // for up to 5 turns.
      return !currentPhase->FindInstrumentByName(one.name);
    });
    check.Require(theirs >= turns, "too few instruments for the opponents");
    Purrloop::RequirePerformers(check, *opponentPhase);
  }
  const Object* stage = check.Inspect(GameDataFilePath::VEY_PREFAB_MAINGAME_PHASE + currentPhase->id);
  const auto* controller = stage ? stage->Get<Vey_PhaseController>() : nullptr;
  if (check.Require(controller, "phase " + currentPhase->id + " has no stage")) controller->RequireRoom(check, turns);
}

std::vector<int> Vey_MainGameController::RandomListIndexTurnAds(int turnAmount, int adsAmount) {
  return Random::Indices(turnAmount, adsAmount);
}

void Vey_MainGameController::PlayTurn() {
  const Vey_PhaseController::TurnInfo turn = m_phaseController->GetTurnInfo(m_indexTurn);
  m_currentCat = turn.cat;
  m_isChoosing = false;
  m_currentCat->OnSelect(true);
  m_phaseController->ActiveCatOnStage(true);
  SoundManager::Instance().PlaySound(SoundManager::VEY_VEERWAY_VOICE);
  // PlayTurn also runs again within a turn after a rewarded video. A reveal still waiting from the
  // earlier deal would otherwise bring in its right option on top of the new one.
  m_reveal.Stop();
  m_reveal = StartRoutine(RevealOptions(turn));
}

// The turn is taken by value, so the coroutine holds its own copy after PlayTurn's local is gone.
Routine Vey_MainGameController::RevealOptions(Vey_PhaseController::TurnInfo turn) {
  const Vey_GameConfig& config = *Vey_GameConfig::Instance();
  // On an ad turn one side is drawn for the lock, 0 being left and 1 right. On other turns -1
  // matches neither, so both sides are free.
  const int lockSide = std::ranges::count(m_listIndexTurnAds, m_indexTurn) > 0 ? Random::Int(0, 2) : -1;
  m_phaseController->LeftInstrument().SetUp(*this, *turn.left, lockSide == 0);
  m_phaseController->RightInstrument().SetUp(*this, *turn.right, lockSide == 1);
  m_phaseController->LeftInstrument().TweenActive(config.instrumentTweenActive);
  co_await Seconds(config.instrumentDelayActive);
  m_phaseController->RightInstrument().TweenActive(config.instrumentTweenActive);
}

void Vey_MainGameController::OnAddInstrument(const Vey_InstrumentController& instrument) {
  // The first pick reads false and goes on; a second one in the same turn reads true and is
  // dropped. Without this a cat could get two instruments and the turn index could advance twice.
  if (std::exchange(m_isChoosing, true)) return;
  // A pick can come before the right option has appeared; the waiting coroutine must not show it
  // after both are put away.
  m_reveal.Stop();
  m_phaseController->LeftInstrument().InActive();
  m_phaseController->RightInstrument().InActive();
  m_phaseController->ActiveCatOnStage(false);
  m_currentCat->AddInstrument(*instrument.Data(), m_phaseController->CatOnStageTrans().WorldPosition(),
                              Bind(*this, &Vey_MainGameController::OnAddInstrumentCompleted));
}

void Vey_MainGameController::OnAddInstrumentCompleted() {
  m_listActiveCats.push_back(m_currentCat);
  // The first cat starts at once and becomes the clock. Later cats are only listed here and start
  // when OnUpdate sees the loop begin again, which keeps them in time.
  if (m_listActiveCats.size() == 1) {
    RefreshAnims(true);
    m_phaseController->ActiveSpeakers(true);
  }
  // Must precede the increment below, since it removes the turn that has just ended.
  std::erase(m_listIndexTurnAds, m_indexTurn);
  // With a turnAmount of 4 the index becomes 1, 2 and 3 for further turns, and 4 shows the button.
  // After the last turn m_isChoosing stays true, so a video reward that arrives late deals
  // nothing.
  ++m_indexTurn == Vey_GameConfig::Instance()->turnAmount ? ShowBattleButton() : PlayTurn();
}

void Vey_MainGameController::ShowBattleButton() {
  const Vey_GameConfig& config = *Vey_GameConfig::Instance();
  m_btnNewOptions.SetActive(false);
  m_txtHeader.text = config.msgBattle;
  m_btnBattle.SetActive(true);
  GrowIn(m_btnBattle.Child(0), config.btnBattleTweenScale);
}

void Vey_MainGameController::OnButtonNewOptions() {
  SoundManager::Instance().PlayButtonSound();
  if (m_isChoosing) return;
  AdsManager::Instance().ViewRewardedVideo(*this, [this] {
    if (m_isChoosing) return;  // another finger picked a side along with the button
    // The index has not moved, so the same turn is dealt again. If it is an ad turn, it is still
    // listed and its locked side is drawn anew.
    m_phaseController->RestoreInstruments();
    PlayTurn();
  });
}

void Vey_MainGameController::OnButtonBattle() {
  SoundManager::Instance().PlayButtonSound();
  m_mainUIContent.SetActive(false);
  // From here OnUpdate no longer moves the music clock or restarts the cats.
  m_isBattling = true;
  m_phaseController->PrepareToBattle();
  // The function may be empty, and calling an empty std::function throws.
  if (m_battleNeeds) Scenes::ChangeNeeds(m_battleNeeds());
  m_battleController.SetUp(*this);
}

void Vey_MainGameController::OnUpdate() {
  if (m_listActiveCats.empty() || m_isBattling) return;
  const float time = m_listActiveCats.front()->MusicTimeline();
  GameManager::RefreshTimer = time;
  m_imgRefreshFill.fillAmount = time / GameManager::MusicLength;
  // Time running backwards means that the loop has wrapped, for example from 7.9 to 0.1 in a loop
  // of 8 seconds. That is the moment for waiting cats to join.
  if (time < m_lastMusicTimeline) RefreshAnims(false);
  m_lastMusicTimeline = time;
}

void Vey_MainGameController::RefreshAnims(bool isForceRefreshMusic) {
  if (m_listActiveCats.empty()) return;
  // Sets the remembered time along with the shared timer, so that the next wrap is measured from
  // this position.
  if (isForceRefreshMusic) GameManager::RefreshTimer = m_lastMusicTimeline = m_listActiveCats.front()->MusicTimeline();
  for (Vey_CatController* cat : m_listActiveCats) cat->PlaySound();
}

// The two flags are independent: a push sets one of them, and the end of the battle clears both to
// put the two bands in idle.
void Vey_MainGameController::PlayBands(bool mine, bool opponent) {
  const auto play = [](BandMember& cat, bool pushes) {
    cat.PlayBattleAnim(pushes ? BATTLE_STATE : IDLE_STATE, !pushes);
  };
  for (Vey_CatController* cat : m_listActiveCats) play(*cat, mine);
  for (Vey_OpponentCatController* cat : m_phaseController->ListOpponentCat()) play(*cat, opponent);
}

void Vey_MainGameController::PlayMineInstrumetns() {
  PlayBands(true, false);
  m_phaseController->ChangeLayerTeams(kFrontZ, -kFrontZ);
}

void Vey_MainGameController::PlayOpponentInstruments() {
  PlayBands(false, true);
  m_phaseController->ChangeLayerTeams(-kFrontZ, kFrontZ);
}

void Vey_MainGameController::OnBattleCompleted(bool isWin, int view, std::vector<int> countReactions) {
  PlayBands(false, false);
  const std::string popUp = isWin ? GameDataFilePath::VEY_POPUP_VEYWIN : GameDataFilePath::VEY_POPUP_VEYLOSE;
  UIPopUpManager::Instance().CreatePopUp<UI_PopUp_VeyEndGame>(popUp).SetUp(view, std::move(countReactions));
  SoundManager::Instance().PlaySound(isWin ? kWinSound : kLoseSound);
}

void Vey_MainGameController::OnButtonMenuHome() {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().ChangeSceneWithAds(SceneID::MenuHome, "Veerway");
}

void Vey_MainGameController::OnButtonReset() {
  SoundManager::Instance().PlayButtonSound();
  // No field is reset by hand; the start values come with the controller of the reloaded scene.
  HLSceneManager::Instance().LoadScene(SceneID::VeerwayMainGame);
}

}  // namespace Harlune::Veerway
