/*
 * Builds the machine's pictures and skeletons under a parent and hands them to a ClawMachine,
 * which the caller still has to Init. The hook and the shuffled eggs sit in a masked window, while
 * the "get" figure lies outside it.
 */
#include "modes/pawkeys/claw_machine/claw_machine_view.h"

#include "engine/storage/resources.h"
#include "kit/layout.h"

namespace Harlune::Pawkeys::UI {
namespace {

Skeleton& Figure(Object& parent, const std::string& rig, Vec2 offset) {
  return kit::Group(parent, rig, {.offset = offset}).Add<Skeleton>(Resources::GetRig("ClawMachine/" + rig));
}

}  // namespace

ClawMachine& BuildClawMachine(Object& parent) {
  Object& machine = kit::Group(parent, "Claw machine");
  Object& window = kit::Picture(machine, "ClawMachine/inside", {.offset = {0, 40}}).GetObject();
  window.Add<Mask>();  // the cable comes out of the roof
  Skeleton& hook = Figure(window, "hook", {0, 190});
  Skeleton& shuffle = Figure(window, "shuffle", {0, -350});
  kit::Picture(machine, "ClawMachine/cabinet");
  Skeleton& get = Figure(machine, "get", {0, -470});

  auto& claw = machine.Add<ClawMachine>(get, shuffle, hook);
  claw.shuffleDuration = shuffle.Duration(ClawMachine::SHUFFLE_ANIMATION_STATE);
  // Measured on the plain "hook" animation, though a round may play the "2" or "3" variant.
  // ClickGet times its callback by this value.
  claw.hookDuration = hook.Duration(ClawMachine::HOOK_ANIMATION_STATE);
  return claw;
}

}  // namespace Harlune::Pawkeys::UI
