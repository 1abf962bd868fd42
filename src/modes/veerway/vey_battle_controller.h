#pragma once

#include <array>
#include <deque>

#include "core/records/phase_data.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "modes/veerway/ui_live_view.h"
#include "modes/veerway/vey_game_config.h"

namespace Harlune::Veerway {

class Vey_MainGameController;

// The tug of war. The bar moves the player's way for as long as taps keep coming, and the other way otherwise.
class Vey_BattleController : public Component {
 public:
  // The bar's width and its margin on each side, in a background that is 1080 wide.
  static constexpr float BATTLE_BAR_WIDTH = 975;
  static constexpr float kBarMargin = 52.5f;
  // The most that the bar or a band's scale changes in one frame.
  static constexpr float FILL_SMOOTHNESS = 0.01f;

  struct View {
    Image& mineBar;
    Image& mineBG;
    Image& opponentBG;
    Object& btnTapTapTap;
    UI_LiveView& liveView;
  };

  explicit Vey_BattleController(const View& view);

  void Init(const Purrloop::PhaseData& currentPhase, const Purrloop::PhaseData& opponentPhase);
  void SetUp(Vey_MainGameController& gameController);
  void OnPlayerTap();

  float Fill() const { return m_mineBar.fillAmount; }
  // The share of the screen's width that the player's background covers, from the left.
  float BackgroundFill() const { return m_mineBG.fillAmount; }
  bool IsBattling() const { return m_isBattling; }
  bool IsPlayerPushing() const { return m_battleBarDir > 0; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  void ShowBackdropsWhenMade();
  void PrepareBattling();
  void SetBattleBar(float fillAmount);
  static float SmoothValue(float currentValue, float nextValue);
  void TurnBar(float direction);
  void ChangeBattleDir(float newBattleDirection);
  Routine IEChangeBattleDirection(float newBattleDirection);
  void SetUpBotReattack();
  Routine IEBotReattack();
  Routine RampSpeed(float endSpeed, float duration);
  void BGTweenFinish(float endValue, bool isWin);

  Image& m_mineBar;
  Image& m_mineBG;
  Image& m_opponentBG;
  Object& m_btnTapTapTap;
  UI_LiveView& m_liveView;
  std::array<SpriteRef, 2> m_backdrops;  // the player's and the rivals'
  Handle<Vey_MainGameController> m_gameController;
  const Vey_GameConfig* m_gameConfig = nullptr;
  Tween m_btnTapSeq;

  bool m_isBattling = false;
  float m_currentBattleBarSpeed = 0;
  float m_battleBarDir = 1;  // 1 while the player pushes, -1 while the opponent does
  double m_nextTimeToChangeBattleDir = 0;
  float m_ratioIncreaseSpeed = 1;
  double m_nextTimeToIncreaseSpeed = 0;
  float m_leftRange = 0.01f, m_rightRange = 0.99f;
  float m_bgLeftRange = kBarMargin;

  // A push first tweens both bands to their start scales; from then on the scales follow the fill.
  bool m_isChangingBattleDir = false;
  float m_mineScale = 1, m_opponentScale = 1;
  RoutineHandle m_changeBattleDirection;
  Tween m_mineScaleSeq, m_opponentScaleSeq;
  float m_startFillAmount = 0.5f, m_deltaFillAmount = 0.5f;
  float m_mineStartScale = 1, m_opponentStartScale = 1;
  float m_deltaMineScale = 0, m_deltaOpponentScale = 0;

  bool m_isBotReattack = false;
  RoutineHandle m_botReattack;
  double m_lastTimeReattack = 0;
  int m_countReattack = 0;
  std::deque<float> m_botFillAmountTargets;  // rising
};

}  // namespace Harlune::Veerway
