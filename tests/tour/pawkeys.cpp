// Pawkeys: the board in each theme, and its popups.

#include "modes/pawkeys/main_game_scene_manager.h"
#include "modes/pawkeys/ui_popup_maingame_tutorial.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "support/bots/pawkeys_bot.h"
#include "tour/tour.h"

namespace support {
namespace {

using namespace Harlune;

// Finds a long tile whose GetFinish is already true while its move is not yet completed, and which
// has been held for more than 55% of its height: past 2.2 for a tile of 4 units.
bool IsHalfwayThroughAHold() {
  return std::ranges::any_of(FindAll<Velmora::NoteMulti>(), [](const Velmora::NoteMulti* tile) {
    return tile->GetFinish() && !tile->IsMoveCompleted() && tile->HeldHeight() > tile->heightInUnit * 0.55f;
  });
}

// `theme` only names the pictures; the theme itself has to be picked before this call.
void ShowPlay(Tour& tour, PawkeysBot& bot, const std::string& theme) {
  bot.Start();
  bot.PlayTiles(3);
  tour.Step(0.08);
  tour.Shot(theme + "-taps");
  bot.PlayUntil(IsHalfwayThroughAHold);
  tour.Shot(theme + "-hold");
}

void PickTheme(Tour& tour, int number) {
  tour.Tap("Themes");
  tour.Step(0.3);
  tour.Tap("Theme " + std::to_string(number));
  tour.Step(0.5);
  tour.Shot("picker");
  tour.Tap("Close");
}

void ShowPointer(Tour& tour) {
  UIPopUpManager::Instance()
      .CreatePopUp<Velmora::UIPopupMaingameTutorial>(PawkeysBot::Game().SceneController().TipPopUp())
      .Setup(PawkeysBot::Game());
  tour.Step(0.2);
  tour.Shot("pointer");
  tour.TapAt({10, 10});
}

const bool kAdded = Tour::Add("pawkeys", [](Tour& tour) {
  PawkeysBot bot(tour);
  bot.Enter();
  tour.Shot("start");
  ShowPointer(tour);
  ShowPlay(tour, bot, "sky");
  // The finale is recognised by its object coming into the tree. The bot then rests for the
  // picture and plays on to the result.
  bot.PlayUntil([] { return Tour::Find("Finale") != nullptr; });
  tour.Step(1.1);
  tour.Shot("fireworks");
  bot.PlayToResult();
  tour.Step(1.5);
  tour.Shot("won");

  tour.Tap("Songs");
  tour.Step(0.4);
  // Children count from zero, so this is the second row of the list.
  tour.Tap(*tour.Get("UI_PopUp_ListSong/Content").Child(1).Find("Listen"));
  tour.Step(0.3);
  tour.Shot("songs");
  tour.Tap("Close");

  bot.ChooseSong("Minuet in G");
  PickTheme(tour, 2);
  ShowPlay(tour, bot, "meadow");
  bot.PlayTiles(2);
  // This touch is aimed by hand from the next tile, as the bot's own play would hit the right
  // place.
  tour.TapAt(PawkeysBot::PlaceOn(bot.WaitForNextTile(), 1, 1));
  tour.Step(0.09);
  tour.Shot("wrong-tap");
  bot.Miss();
  tour.Step(0.8);
  tour.Shot("revive");
  // The offer to revive is left unanswered; the walk just waits until the result shows.
  tour.WaitFor(PawkeysBot::kResult);
  tour.Step(0.5);
  tour.Shot("lost");

  // The replay reloads the scene, so the theme is picked after it and before the bot starts.
  bot.TapAndReload(tour.Get("Replay"));
  PickTheme(tour, 3);
  ShowPlay(tour, bot, "space");
  tour.Pause();
  tour.Step(1);
  tour.Resume();
  tour.Step(0.9);
  tour.Shot("suspended");
});

}  // namespace
}  // namespace support
