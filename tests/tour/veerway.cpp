/*
 * Plays one phase to a win and the next to a loss, with pictures on the way.
 */
#include "support/bots/veerway_bot.h"
#include "tour/tour.h"

namespace support {
namespace {

const bool kAdded = Tour::Add("veerway", [](Tour& tour) {
  VeerwayBot bot(tour);
  bot.OpenPhaseList();
  tour.Shot("phases");
  bot.Enter(1);
  tour.Shot("first-turn");
  // One side may be locked, so the tap goes to the one that is open.
  tour.Tap(bot.IsLocked("Left") ? "Right" : "Left");
  tour.Step(0.45);
  tour.Shot("jump");
  bot.ChooseBand();
  tour.Shot("ready");
  tour.Tap("Battle");
  // Stops at about two thirds of the bar for the picture; the next Fight finishes the battle.
  bot.Fight({}, 30, [] { return VeerwayBot::Bar().Fill() > 0.66f; });
  tour.Shot("pushing");
  bot.Fight({.perSecond = 8, .reaction = 0});
  bot.WaitForEnd();
  tour.Shot("win");

  tour.Tap("Home");
  bot.Enter(2);
  // Options differ from turn to turn, so it keeps choosing until one side is locked.
  while (!bot.IsLocked("Left") && !bot.IsLocked("Right")) {
    bot.Choose("Left");
    bot.WaitForOptions();
  }
  tour.Shot("locked-side");
  // No Fight follows, so the battle is lost.
  bot.StartBattle();
  tour.Step(1.6);
  tour.Shot("pushed-back");
  bot.WaitForEnd();
  tour.Shot("lose");
});

}  // namespace
}  // namespace support
