/*
 * Four walks through the screens around the game modes: the menu with its loading screens, the
 * popups, the update notice and the claw machine. What a player can reach is tapped. The rest is
 * brought up by calling the game's shared instances or setting their fields, as for a failed
 * download, so a walk needs no server to get there.
 */
#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "kit/layout.h"
#include "modes/pawkeys/claw_machine/claw_machine_view.h"
#include "shell/hl_scene_manager.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/ui_loading_screen.h"
#include "shell/widgets/score_to_image.h"
#include "tour/tour.h"

namespace support {
namespace {

using namespace Harlune;

void ShowPopUp(Tour& tour, const char* path, const std::string& shot) {
  UIPopUpManager::Instance().CreatePopUp(path);
  tour.Step(0.5);
  tour.Shot(shot);
}

void WalkMenu(Tour& tour) {
  tour.Step(0.6);
  tour.Shot("splash");
  tour.ReachHome();
  tour.Step(0.7);
  tour.Shot("home");
  tour.Tap("Settings");
  tour.Tap("Sound");
  tour.Shot("settings");
  tour.Tap("Close");

  // The links are set between two openings of the settings, so that the popup is pictured both
  // without and with them.
  HLGameConfig::Instance().URLTerm = HLGameConfig::Instance().URLPolicy = "https://example.org";
  GameManager::Instance().RemoteConfigData().URLGame = "https://example.org";
  tour.Tap("Settings");
  tour.Shot("settings-with-links");
  tour.Tap("Close");

  UILoadingScreen::Instance().OnLoadingScreen();
  tour.Step(1);
  tour.Shot("busy");
  UILoadingScreen::Instance().OnLoadingScreen(false, true);
  UILoadingScreen::Instance().OnLoadingScreen(nullptr, nullptr, true);
  tour.Step(0.3);
  tour.Shot("busy-with-cancel");
  tour.Tap("Cancel");

  // The callback sets the download's progress to 0.42, which gives the loading screen a part-way
  // value to show.
  HLSceneManager::Instance().LoadScene(SceneID::MenuHome,
                                       [] { SoundManager::Instance().CurrentDownloadProcess = 0.42f; });
  tour.Step(1.2);
  tour.Shot("loading");
  // Posting the event stands in for a download that really fails, and it has to come while the
  // loading screen is up.
  EventDispatcher::Instance().PostEvent(HLEventID::LoadSongFailed);
  tour.Step(0.5);
  tour.Shot("loading-failed");
}

void WalkPopUps(Tour& tour) {
  tour.Frame();
  // Set before the home menu is reached, as its Developer button is tapped next.
  HLGameConfig::Instance().IsDebugMode = true;
  tour.ReachHome();
  tour.Tap("Developer");
  tour.Shot("developer");
  tour.Tap("Close");

  ShowPopUp(tour, GameDataFilePath::UI_POPUP_RATE_US, "rate-us");
  tour.Tap("Feedback");
  tour.Type("More bongos, please");
  // Gives the typed text a frame to arrive before it is submitted.
  tour.Frame();
  tour.Tap("Submit");
  tour.Step(0.5);
  tour.Shot("notification");
}

void WalkUpdate(Tour& tour) {
  tour.ReachHome();
  // The address must be in place before the popup is created.
  GameManager::Instance().RemoteConfigData().URLNewGame = "https://example.org";
  ShowPopUp(tour, GameDataFilePath::UI_POPUP_UPDATE_GAME, "update");
}

// The machine is built straight onto the home scene, on a canvas of its own, so no game has to be
// won first.
void WalkClawMachine(Tour& tour) {
  tour.ReachHome();
  Object& screen = kit::ScreenCanvas(Scenes::Root(), "Prize", kit::kPopupOrder);
  kit::Backdrop(screen, "Shell/night");
  // The score has ten digits, as many as the 10 given to the builder, and still fits a 32-bit int.
  BuildScoreToImage(kit::Group(screen, "Top", {.offset = {0, 780}}), 10).DisplayScore(1234567890);
  auto& machine = Pawkeys::UI::BuildClawMachine(screen);
  machine.Init(nullptr);
  tour.Frame();
  tour.Shot("ready");
  machine.ClickGet();
  tour.Step(0.6);
  tour.Shot("shuffle");
  // The steps add up: the grab is pictured about 2.7 s after the click, the win about 4.8 s after
  // it.
  tour.Step(2.1);
  tour.Shot("grab");
  tour.Step(2.1);
  tour.Shot("won");
}

// Add returns false for a name already taken, and && would then skip the walks after it. The order
// here does not set the order of the run, since the walks are kept in a map sorted by name.
const bool kAdded = Tour::Add("shell", WalkMenu) && Tour::Add("shell-popups", WalkPopUps) &&
                    Tour::Add("shell-update", WalkUpdate) && Tour::Add("claw-machine", WalkClawMachine);

}  // namespace
}  // namespace support
