/*
 * Replays the mode until each theme has been pictured, then plays one song to its end. A theme's
 * first run is played for its pictures and then missed; a repeated theme is missed at once, and
 * both ways lead to the same offer to continue, which is declined to get to the replay. The last
 * part shows the song list, the hint, a pause and a win.
 */
#include <set>

#include "modes/yumble/themes/theme_manager.h"
#include "support/bots/yumble_bot.h"
#include "tour/tour.h"

namespace support {
namespace {

using namespace Harlune::Yumble;

// The first live tile belongs to a group of that kind and is about to be eaten.
bool IsAtMouth(bool chain) {
  // Needs a live tile to look at. The tile counts once it is more than 2.1 units below the cat's
  // own position: with the cat at -3, from below -5.1.
  const Object* tile = YumbleBot::Game().FirstTile();
  const float height = tile->WorldPosition().y - YumbleBot::Cat().WorldPosition().y;
  return tile->Parent()->Get<TileGroup>()->IsChain() == chain && height < -2.1f;
}

void ShowTheme(Tour& tour, YumbleBot& bot, const std::string& theme) {
  tour.Shot(theme + "-start");
  bot.Start();
  // A condition that never holds makes this play for a fixed time, here 4 seconds.
  bot.PlayUntil([] { return false; }, 4);
  bot.PlayUntil([] { return IsAtMouth(false); });
  tour.Shot(theme + "-bite");
  bot.PlayUntil([] { return IsAtMouth(true); });
  bot.PlayUntil([] { return false; }, 0.15);
  tour.Shot(theme + "-chain");
  bot.Miss();
  tour.Step(0.5);
  tour.Shot(theme + "-miss");
}

void Walk(Tour& tour) {
  YumbleBot bot(tour);
  bot.Enter();
  // Each run draws its theme, so replay until all have come up.
  for (std::set<std::string> seen; std::ssize(seen) < FindFirst<ThemeManager>()->TotalTheme(); bot.WaitForStart()) {
    const std::string theme = FindFirst<ThemeManager>()->CurrentTheme().name;
    // insert reports whether the theme is new, so this both tests and records it.
    if (seen.insert(theme).second) {
      ShowTheme(tour, bot, theme);
    } else {
      bot.Start();
      bot.Miss();
    }
    tour.WaitFor("No thanks");
    tour.Step(0.5);
    // The screens after a loss are pictured only while a single theme has been seen.
    if (seen.size() == 1) tour.Shot("continue");
    tour.Tap("No thanks");
    tour.Step(0.5);
    if (seen.size() == 1) tour.Shot("result-lost");
    tour.Tap("Replay");
  }
  tour.Tap("Songs");
  tour.Step(0.5);
  tour.Shot("songs");
  tour.Tap("Close");
  tour.Tap("Start");
  tour.Step(0.2);
  tour.Shot("hint");
  tour.TapAt(Screen::Size() / 2.0f);
  tour.Pause();
  tour.Resume();
  tour.Step(0.5);
  tour.Shot("paused");
  bot.Start();
  // The song is over when no live tile is left; the bot's finger is then lifted.
  bot.PlayUntil([] { return !YumbleBot::Game().FirstTile(); });
  bot.Lift();
  tour.Step(0.7);
  tour.Shot("completed");
  tour.Step(4.5);
  tour.Shot("result-won");
}

const bool kAdded = Tour::Add("yumble", Walk);

}  // namespace
}  // namespace support
