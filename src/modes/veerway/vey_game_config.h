#pragma once

#include <string>

#include "core/prelude.h"
#include "core/records/tween_config.h"
#include "engine/base/math.h"

namespace Harlune::Veerway {

// The tuning of the battle mode. Times are seconds, lengths world units, and a fill is the player's share of the bar.
struct Vey_GameConfig {
  // None while the asset cannot be read.
  static const Vey_GameConfig* Instance();

  int turnAmount = 0;
  int adsAmount = 0;      // turns with a side that needs a video
  Vec3 slotOptionPos{0};  // x comes from the screen
  Vec3 catOnStagePos{0};
  float ratioStartBattleSlotPosX = 0;  // of half the view's width
  float deltaRatioSlotPosX = 0;        // likewise: how much nearer the centre the back row stands
  float battleSlotSizeY = 0;
  float battleSlotScale = 1;
  float battleSlotRandomRange = 0;
  float instrumentDelayActive = 0;  // between the left and the right option
  TweenConfig instrumentTweenActive;
  float catDelayJumpTime = 0;
  TweenConfig catTweenJump;  // the end value is the height
  TweenConfig btnBattleTweenScale;
  std::string msgSelect;
  std::string msgBattle;

  float deltaTap = 0;  // how long a tap pushes, and how often the bar speeds up
  // Fill per second. A failed re-attack ends at a speed of up to 0.3, which would help a player on a slower bar: below
  // that, keep botWinRate at 1.
  float speedBattleBar = 0;
  float ratioIncreaseSpeedBattle = 1;
  TweenConfig btnTapTweenScaleUp;
  TweenConfig btnTapTweenScaleDown;
  TweenConfig bgTweenBattleFinish;
  TweenConfig battleTweenChangeDir;
  float battleStartScaleDown = 1;
  float battleStartScaleUp = 1;
  float battleMaxScale = 1;
  Int2 countBotReattack{0};  // points of one planning; y is excluded
  float botWinRate = 0;
  Vec2 botReattackTimers{0};
  float minTimeCanReattack = 0;  // between two plannings
  float maxFillAmountCanReattack = 0;
  int maxTimeReattack = 0;  // plannings in one battle

  RECORD_FIELDS(turnAmount, adsAmount, slotOptionPos, catOnStagePos, ratioStartBattleSlotPosX, deltaRatioSlotPosX,
                battleSlotSizeY, battleSlotScale, battleSlotRandomRange, instrumentDelayActive, instrumentTweenActive,
                catDelayJumpTime, catTweenJump, btnBattleTweenScale, msgSelect, msgBattle, deltaTap, speedBattleBar,
                ratioIncreaseSpeedBattle, btnTapTweenScaleUp, btnTapTweenScaleDown, bgTweenBattleFinish,
                battleTweenChangeDir, battleStartScaleDown, battleStartScaleUp, battleMaxScale, countBotReattack,
                botWinRate, botReattackTimers, minTimeCanReattack, maxFillAmountCanReattack, maxTimeReattack)
};

}  // namespace Harlune::Veerway
