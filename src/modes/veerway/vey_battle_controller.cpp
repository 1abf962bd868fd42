/*
 * Runs a tug-of-war over one bar: its fill moves each frame of the battle, a tap turns it the
 * player's way, and a pause in tapping turns it back. SetUp stores the game controller and the
 * config before the first turn, which needs both. Each turn resets the speed, switches the band
 * that plays and tweens the bands' sizes, which then follow the fill. Queued fill marks set off
 * the bot's counter-attacks. When the fill leaves its range, the backdrop runs to its end and the
 * result is reported.
 */
#include "modes/veerway/vey_battle_controller.h"

#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/util/configured_tweens.h"
#include "engine/base/random.h"
#include "engine/host/time.h"
#include "engine/storage/resources.h"
#include "modes/veerway/vey_main_game_controller.h"

namespace Harlune::Veerway {
namespace {
constexpr int kReactionKinds = 3;
// Each phase's backdrop's main colour, which its side shows until the picture is made.
constexpr std::array kStandIns{Color::Hex(0xE65FA8), Color::Hex(0x2A4597)};
constexpr float kBackdropFadeSeconds = 0.25f;

// Takes the id as a number counted from 1 and clamps it to the table: "2" gives index 1, "7" also
// gives 1, and an id that is no number gives 0.
Color StandInOf(const Purrloop::PhaseData& phase) {
  const int index = std::clamp(std::atoi(phase.id.c_str()) - 1, 0, static_cast<int>(kStandIns.size()) - 1);
  return kStandIns[static_cast<std::size_t>(index)];
}
}

Vey_BattleController::Vey_BattleController(const View& view)
    : m_mineBar(view.mineBar),
      m_mineBG(view.mineBG),
      m_opponentBG(view.opponentBG),
      m_btnTapTapTap(view.btnTapTapTap),
      m_liveView(view.liveView) {}

// The backdrops are made when the battle starts, in place of the stage that they cover, so that the scene never holds
// both.
void Vey_BattleController::Init(const Purrloop::PhaseData& currentPhase, const Purrloop::PhaseData& opponentPhase) {
  m_backdrops = {Resources::FindSprite(GameDataFilePath::VEY_BATTLE_BG + currentPhase.id),
                 Resources::FindSprite(GameDataFilePath::VEY_BATTLE_BG + opponentPhase.id)};
  // An empty sprite marks a side whose picture is still to be shown.
  m_mineBG.sprite = m_opponentBG.sprite = nullptr;
  m_mineBG.color = StandInOf(currentPhase);
  m_opponentBG.color = StandInOf(opponentPhase);
}

// Drawing a picture before it is made would wait for it, a frame of a tenth of a second at 1080x1920.
void Vey_BattleController::ShowBackdropsWhenMade() {
  for (auto [image, backdrop] : {std::pair(&m_mineBG, m_backdrops[0]), {&m_opponentBG, m_backdrops[1]}}) {
    // A side that already has its picture is passed over, so its fade starts only once.
    if (image->sprite || !backdrop || !backdrop->IsReady()) continue;
    image->sprite = backdrop;
    const Color standIn = image->color;
    tween::Float(*image, 0, 1, kBackdropFadeSeconds, [image, standIn](float lit) {
      image->color = Color{Lerp(standIn.r, 1.0f, lit), Lerp(standIn.g, 1.0f, lit), Lerp(standIn.b, 1.0f, lit), 1};
    });
  }
}

void Vey_BattleController::SetUp(Vey_MainGameController& gameController) {
  m_gameController = gameController;
  m_mineBG.GetObject().Parent()->SetActive(true);
  SetActive(true);
  PrepareBattling();
}

void Vey_BattleController::OnStart() {
  const Vey_GameConfig& config = *Vey_GameConfig::Instance();
  // Kept when done so that each tap can restart it, and paused so that nothing moves before the
  // first tap.
  m_btnTapSeq = Bump(m_btnTapTapTap, config.btnTapTweenScaleUp, config.btnTapTweenScaleDown).KeepWhenDone().Pause();
}

void Vey_BattleController::PrepareBattling() {
  // Set first, as everything below reads it, TurnBar included.
  m_gameConfig = Vey_GameConfig::Instance();
  m_isBattling = true;
  m_nextTimeToChangeBattleDir = m_nextTimeToIncreaseSpeed = Time::Now() + m_gameConfig->deltaTap;
  m_mineStartScale = m_gameConfig->battleStartScaleUp;
  m_opponentStartScale = m_gameConfig->battleStartScaleDown;
  SetBattleBar(0.5f);
  m_liveView.StartLive();
  TurnBar(1);
}

void Vey_BattleController::OnUpdate() {
  ShowBackdropsWhenMade();
  if (!m_isBattling) return;
  const double now = Time::Now();
  // The player's push lasts deltaTap seconds from the latest tap.
  if (IsPlayerPushing() && now >= m_nextTimeToChangeBattleDir) TurnBar(-1);
  // The longer a side pushes, the faster the bar goes: each interval multiplies the ratio, which a
  // turn sets back to 1.
  if (now >= m_nextTimeToIncreaseSpeed) {
    m_ratioIncreaseSpeed *= m_gameConfig->ratioIncreaseSpeedBattle;
    m_nextTimeToIncreaseSpeed = now + m_gameConfig->deltaTap;
  }
  const float step = m_battleBarDir * m_ratioIncreaseSpeed * m_currentBattleBarSpeed * Time::Delta();
  // The limit applies per frame, so a long frame cannot throw the bar far.
  const float fill = SmoothValue(Fill(), Fill() + step);
  SetBattleBar(fill);

  if (fill > m_rightRange || fill < m_leftRange) {
    m_isBattling = false;
    // Stopped here, or a counter-attack under way could still turn the bar after the end.
    m_botReattack.Stop();
    const bool isWin = fill > m_rightRange;
    // The marks rise, so only the first needs checking, and none is used up while a counter-attack
    // runs.
    BGTweenFinish(isWin ? 1 : 0, isWin);
  } else if (!m_isBotReattack && !m_botFillAmountTargets.empty() && fill >= m_botFillAmountTargets.front()) {
    m_botFillAmountTargets.pop_front();
    m_botReattack = StartRoutine(IEBotReattack());
  }
}

// Moves toward the next value by at most the fixed limit; SetBattleBar uses it for the bands'
// sizes too.
float Vey_BattleController::SmoothValue(float currentValue, float nextValue) {
  return std::clamp(nextValue, currentValue - FILL_SMOOTHNESS, currentValue + FILL_SMOOTHNESS);
}

void Vey_BattleController::SetBattleBar(float fillAmount) {
  m_mineBar.fillAmount = fillAmount;
  // Converts the bar's fill into a share of the design's width, offset by where the bar begins.
  m_mineBG.fillAmount = (fillAmount * BATTLE_BAR_WIDTH + m_bgLeftRange) / kDesignSize.x;
  // During a turn the tweens own the sizes.
  if (m_isChangingBattleDir) return;
  // Share of the way from the fill at the turn to the end being pushed to. Both differences carry
  // the same sign, so it works in either direction: from 0.5, a fill of 0.75 toward 1 and one of
  // 0.25 toward 0 both give 0.5.
  const float progress = (fillAmount - m_startFillAmount) / m_deltaFillAmount;
  m_mineScale = SmoothValue(m_mineScale, m_mineStartScale + progress * m_deltaMineScale);
  m_opponentScale = SmoothValue(m_opponentScale, m_opponentStartScale + progress * m_deltaOpponentScale);
  m_gameController->SetScaleBattleTeams(Vec2(m_mineScale), Vec2(m_opponentScale));
}

void Vey_BattleController::TurnBar(float direction) {
  m_battleBarDir = direction;
  m_ratioIncreaseSpeed = 1;
  ChangeBattleDir(direction);
  direction > 0 ? m_gameController->PlayMineInstrumetns() : m_gameController->PlayOpponentInstruments();
}

void Vey_BattleController::ChangeBattleDir(float newBattleDirection) {
  // Raised before the routine starts, as the routine waits for it to drop.
  m_isChangingBattleDir = true;
  m_currentBattleBarSpeed = m_gameConfig->speedBattleBar;
  // The old tweens must not write the same sizes as the new ones.
  m_mineScaleSeq.Kill();
  m_opponentScaleSeq.Kill();

  m_mineStartScale = m_gameConfig->battleStartScaleUp;
  m_opponentStartScale = m_gameConfig->battleStartScaleDown;
  // The larger starting size belongs to the side that is pushing.
  if (newBattleDirection < 0) std::swap(m_mineStartScale, m_opponentStartScale);
  const auto scaleTo = [this](float& scale, float to) {
    const float seconds = m_gameConfig->battleTweenChangeDir.duration;
    return tween::Float(*this, scale, to, seconds, [&scale](float value) { scale = value; });
  };
  m_mineScaleSeq = scaleTo(m_mineScale, m_mineStartScale).OnComplete(*this, [this] { m_isChangingBattleDir = false; });
  m_opponentScaleSeq = scaleTo(m_opponentScale, m_opponentStartScale);

  m_changeBattleDirection.Stop();
  m_changeBattleDirection = StartRoutine(IEChangeBattleDirection(newBattleDirection));
}

Routine Vey_BattleController::IEChangeBattleDirection(float newBattleDirection) {
  while (m_isChangingBattleDir) {
    m_gameController->SetScaleBattleTeams(Vec2(m_mineScale), Vec2(m_opponentScale));
    co_await NextFrame();
  }
  const bool towardPlayer = newBattleDirection > 0;
  // Measured only after the tweens, because the bar keeps moving meanwhile. From here the pushing
  // band heads for the maximum size and the other for 1.
  m_startFillAmount = Fill();
  m_deltaMineScale = (towardPlayer ? m_gameConfig->battleMaxScale : 1) - m_mineStartScale;
  m_deltaOpponentScale = (towardPlayer ? 1 : m_gameConfig->battleMaxScale) - m_opponentStartScale;
  m_deltaFillAmount = (towardPlayer ? 1.0f : 0.0f) - Fill();
}

void Vey_BattleController::OnPlayerTap() {
  GameManager::Instance().OnTriggerVibration();
  m_btnTapSeq.Restart();
  if (!m_isBattling) return;
  // Every tap in the battle extends the push, even one that does not turn the bar.
  m_nextTimeToChangeBattleDir = Time::Now() + m_gameConfig->deltaTap;
  // During a counter-attack a tap cannot turn the bar, so the bot's outcome stands.
  if (m_isBotReattack || IsPlayerPushing()) return;
  TurnBar(1);
  SetUpBotReattack();
}

// Plans counter-attacks when the player wins the bar back. Nothing is planned if the fill is too
// high, earlier marks are left, the limit is reached or the last plan is too recent.
void Vey_BattleController::SetUpBotReattack() {
  const Vey_GameConfig& config = *m_gameConfig;
  if (Fill() > config.maxFillAmountCanReattack || !m_botFillAmountTargets.empty() ||
      m_countReattack >= config.maxTimeReattack || Time::Now() - m_lastTimeReattack < config.minTimeCanReattack) {
    return;
  }
  const int points = Random::Int(config.countBotReattack.x, config.countBotReattack.y);
  ++m_countReattack;
  m_lastTimeReattack = Time::Now();
  float target = Fill();
  for (int i = 0; i < points; ++i) {
    // Spaces the marks evenly over what is left of the bar: at a fill of 0.4 with two points the
    // step is 0.6 / 3 = 0.2, giving 0.6 and 0.8, and no mark lands on 1.
    target += (1 - Fill()) / static_cast<float>(points + 1);
    m_botFillAmountTargets.push_back(target);
  }
}

Routine Vey_BattleController::IEBotReattack() {
  m_isBotReattack = true;
  const bool isBotWin = Random::Float() < m_gameConfig->botWinRate;
  const float duration = Random::Float(m_gameConfig->botReattackTimers.x, m_gameConfig->botReattackTimers.y);
  m_ratioIncreaseSpeed = 1;
  // A winning bot brings the bar to a standstill before turning it; a losing one only slows it
  // down.
  co_await RampSpeed(isBotWin ? 0 : Random::Float(0.1f, 0.3f), duration);
  if (isBotWin) TurnBar(-1);
  m_ratioIncreaseSpeed = 1;
  // After a lost attempt this brings the speed back up. After a won one, TurnBar has already
  // restored it.
  co_await RampSpeed(m_gameConfig->speedBattleBar, duration);
  m_isBotReattack = false;
  m_ratioIncreaseSpeed = 1;
}

// Starts from the current speed, so it joins on to whatever came before. A duration of zero leaves
// the speed unchanged.
Routine Vey_BattleController::RampSpeed(float endSpeed, float duration) {
  const float startSpeed = m_currentBattleBarSpeed;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    m_currentBattleBarSpeed = Lerp(startSpeed, endSpeed, Clamp01(elapsed / duration));
    co_await NextFrame();
  }
}

void Vey_BattleController::BGTweenFinish(float endValue, bool isWin) {
  // Halts the viewer count, so the figures read when the tween ends belong to the moment the
  // battle was decided.
  m_liveView.StopLive();
  const TweenConfig& finish = m_gameConfig->bgTweenBattleFinish;
  tween::Fill(m_mineBG, endValue, finish.duration).SetEase(finish.ease).OnComplete(*this, [this, isWin] {
    m_gameController->OnBattleCompleted(isWin, m_liveView.CurrentViewers(), m_liveView.RandomReaction(kReactionKinds));
  });
}

}  // namespace Harlune::Veerway
