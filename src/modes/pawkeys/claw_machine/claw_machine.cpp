/*
 * Runs one round of the machine on three skeletons that are first frozen at their start. Init
 * stores the callback and draws an egg; ClickGet then releases the animations in turn and reports
 * the egg already drawn. ResetAllStates must run again before another round, or the same egg is
 * returned.
 */
#include "modes/pawkeys/claw_machine/claw_machine.h"

#include "engine/anim/tween.h"
#include "engine/base/random.h"

namespace Harlune::Pawkeys::UI {
namespace {

constexpr int kShuffleSkins = 4;

std::size_t RandomIndex(std::size_t count) { return static_cast<std::size_t>(Random::Int(0, static_cast<int>(count))); }

void HoldAtStart(Skeleton& skeleton, const std::string& animation, const std::string& skin = "") {
  skeleton.SetRig(skeleton.GetRig());
  if (!skin.empty()) skeleton.SetSkin(skin);
  skeleton.timeScale = 0;
  skeleton.Play(animation, false);
}

}  // namespace

void ClawMachine::Init(Action onTakeReward) {
  m_onTakeReward = std::move(onTakeReward);
  ResetAllStates();
}

void ClawMachine::ResetAllStates() {
  HoldAtStart(getAnim, "get");
  HoldAtStart(shuffleAnim, SHUFFLE_ANIMATION_STATE, SHUFFLE_SKIN + std::to_string(Random::Int(1, kShuffleSkins + 1)));
  // One index picks both the egg's name and the hook's skin, so the egg on the claw matches the
  // one reported.
  const std::size_t color = RandomIndex(EGG_COLORS.size());
  m_eggSkinName = EGG_COLORS[color];
  HoldAtStart(hookAnim, std::string(HOOK_ANIMATION_STATE) + HOOK_STATES[RandomIndex(HOOK_STATES.size())],
              std::string(HOOK_SKIN) + HOOK_COLORS[color]);
}

std::string ClawMachine::ClickGet() {
  getAnim.timeScale = shuffleAnim.timeScale = 1;
  // With a shuffle of 2 s and a hook of 1 s, the claw starts after 2 s and the callback runs after
  // 3 s.
  tween::Call(*this, shuffleDuration, [this] { hookAnim.timeScale = 1; }).UseRealTime();
  tween::Call(*this, shuffleDuration + hookDuration, [this] {
    // A copy, since the callback may start the next round with another.
    if (const Action takeReward = m_onTakeReward) takeReward();
  }).UseRealTime();
  return m_eggSkinName;
}

}  // namespace Harlune::Pawkeys::UI
