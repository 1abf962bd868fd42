/*
 * Plays two stages of the mode through a bot and takes pictures of the tutorial, the controls on a
 * cat, and the way from one stage to the next. Many steps wait for the wrap first, so that the
 * short step after it reaches the same moment in each run.
 */
#include "support/bots/purrloop_bot.h"
#include "tour/tour.h"

namespace support {
namespace {

void ShowTutorial(Tour& tour, PurrloopBot& bot) {
  tour.Step(0.7);
  tour.Shot("drag-tutorial");
  // The drag is done touch by touch instead of with the bot's Drop, so that the finger is still
  // down when the picture is taken.
  tour.Down(0, Tour::CenterOf(bot.Tile("Drums")));
  tour.Frame();
  tour.Move(0, Tour::CenterOf(bot.Cat(1)) + Vec2(36, 60));
  tour.Step(0.4);
  tour.Shot("dragging");
  tour.Up(0);
  tour.Step(0.2);
  bot.Drop("Bass", 2);
  tour.Step(0.7);
  tour.Shot("combo-tutorial");
  tour.Tap("Combo 1");
  tour.Step(0.6);
  tour.Shot("combo-preview");
}

const bool kAdded = Tour::Add("purrloop", [](Tour& tour) {
  PurrloopBot bot(tour);
  bot.Enter(1);
  ShowTutorial(tour, bot);
  tour.Tap("Help");
  tour.Step(0.6);
  tour.Shot("help");
  tour.Tap("Close");

  bot.PlayCombo(3);
  tour.Tap("Reset");
  // The names go to cats 1 to 7 in this order, so Press(4) below means the Keytar and Press(3) the
  // Guitar.
  for (int cat = 1; const char* name : {"Drums", "Bass", "Guitar", "Keytar", "Singer", "Maracas", "Trumpet"}) {
    bot.Drop(name, cat++);
  }
  bot.WaitForWrap();
  tour.Step(0.9);
  tour.Shot("rooftop");
  bot.Press(4, "Mute");
  tour.Step(2.6);
  tour.Shot("control-bar");
  tour.Tap("Mute");
  bot.Press(3, "Solo");
  tour.Shot("solo");
  // The second press lifts the solo before the wrap.
  bot.Press(3, "Solo");
  bot.WaitForWrap();
  tour.Step(2.1);
  tour.Shot("congratulation");
  tour.WaitFor("Next phase");
  tour.Step(0.9);
  tour.Shot("next-phase");

  tour.Tap("Next phase");
  tour.Step(0.1);
  bot.WaitForStage();
  tour.Step(1);
  tour.Shot("garden-asleep");
  for (int cat = 1; const char* name : {"Cajon", "Cello", "Piano", "Flute", "Lullaby", "Ukulele"})
    bot.Drop(name, cat++);
  bot.Press(2, "Mute");
  tour.Tap(PurrloopBot::Cat(1));
  // Taken before any wait for the wrap, to show the changes while they are still pending.
  tour.Shot("waiting-for-the-wrap");
  bot.Press(2, "Mute");
  bot.WaitForWrap();
  tour.Step(5);
  tour.Shot("garden");
});

}  // namespace
}  // namespace support
