/*
 * Loses one mix by letting a window pass, then wins another, taking pictures through a helper that
 * first steps the given time.
 */
#include "support/bots/dj_bot.h"
#include "tour/tour.h"

namespace support {
namespace {

const bool kAdded = Tour::Add("whiskspin", [](Tour& tour) {
  const auto shoot = [&](double after, const std::string& name) {
    tour.Step(after);
    tour.Shot(name);
  };
  DJBot bot(tour);
  bot.Enter();
  shoot(0.5, "start");
  bot.Start();
  shoot(0, "count-down");
  bot.WaitForWindow();
  shoot(0.6, "tutorial");
  bot.Touch("Drums");
  bot.Mix(3);
  shoot(0.25, "perfect");
  shoot(2.6, "waiting");
  // Nothing is touched in this window: it is pictured 0.5 s after the wait and the miss at 1.3 s.
  bot.WaitForWindow();
  shoot(0.5, "window");
  shoot(0.8, "miss");
  tour.WaitFor("No thanks");
  shoot(0.4, "continue");
  bot.DeclineToContinue();
  shoot(0, "result-lost");
  tour.Tap("Mixes");
  tour.Step(0.4);
  tour.Tap("Neon Alley/Listen");
  shoot(0.2, "list");
  tour.Tap("Close");

  bot.Choose("Catnap Dreams");
  bot.Start();
  bot.Mix(6);
  // The slow reaction stays set for the three mixes after this one too.
  bot.reaction = 0.85;
  bot.Mix(1);
  shoot(0.25, "garden");
  bot.Mix(3);
  shoot(1.5, "done");
  bot.WaitForResultButtons();
  shoot(0, "result-won");
});

}  // namespace
}  // namespace support
