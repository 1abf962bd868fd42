#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/anim/skeleton.h"

namespace Harlune::Pawkeys::UI {

// A prize machine: the eggs are shuffled and a claw picks one. A screen calls Init, then ClickGet.
class ClawMachine : public Component {
 public:
  static constexpr char HOOK_ANIMATION_STATE[] = "hook";
  static constexpr std::array HOOK_STATES{"", "2", "3"};
  static constexpr char HOOK_SKIN[] = "hook-egg-";
  static constexpr std::array HOOK_COLORS{"g", "p", "r", "v", "y"};
  static constexpr std::array EGG_COLORS{"xanhcay", "hong", "do", "tim", "vang"};  // in the same order
  static constexpr char SHUFFLE_ANIMATION_STATE[] = "egg_shuffle";
  static constexpr char SHUFFLE_SKIN[] = "shuffle-";

  ClawMachine(Skeleton& get, Skeleton& shuffle, Skeleton& hook) : getAnim(get), shuffleAnim(shuffle), hookAnim(hook) {}

  void Init(Action onTakeReward);
  // Draws the next egg, and holds all three animations at their start.
  void ResetAllStates();
  // Plays the round, and tells at once which egg it wins.
  std::string ClickGet();

  Skeleton &getAnim, &shuffleAnim, &hookAnim;
  float shuffleDuration = 0, hookDuration = 0;  // seconds of real time

 private:
  Action m_onTakeReward;
  std::string m_eggSkinName;
};

}  // namespace Harlune::Pawkeys::UI
