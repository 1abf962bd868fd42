/*
 * Plays the rate and update popups as a user would and checks what they log. Each test brings a
 * Player to the home menu, opens a popup through UIPopUpManager and taps its buttons by name.
 * Story() then turns the shared event log into one string, so a missing, extra or misplaced event
 * fails the comparison.
 */
#include <gmock/gmock.h>

#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/profile/profile_manager.h"
#include "services/reachability.h"
#include "services/review/local_review.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/script_localization.h"
#include "support/logged_events.h"
#include "support/player.h"

namespace Harlune {
namespace {

using namespace support;
using testing::ElementsAre;

// The events of these popups and of the review, with their "id" if they have one.
std::string Story() {
  // Each event ends in a space, so a rating of 3 reads "popup_rate_rating:3 " and the expected
  // strings need their closing space too.
  std::string story;
  for (const LoggedEvent& event : LoggedEvents()) {
    if (!event.name.starts_with("popup_") && !event.name.starts_with("app_review_")) continue;
    story += event.name + (event.parameters.find("\"id\"") != std::string::npos ? ":" + event["id"] : "") + " ";
  }
  return story;
}

TEST(RateUs, EachButtonLogsItsEventsInOrder) {
  struct Case {
    const char* button;
    bool isRated;
    std::string events;
    Action prepare;
  };
  const std::vector<Case> cases{
      {"Star 3", false, "popup_rate_rating:3 popup_rate_close "},
      {"Star 4", true, "popup_rate_rating:4 app_review_start popup_rate_close app_review_finish:success "},
      {"Star 5", true, "popup_rate_rating:5 app_review_start popup_rate_close app_review_finish:fail ",
       [] { services::LocalReview::Get().failsLaunch = true; }},
      {"Star 5", true, "popup_rate_rating:5 app_review_start popup_rate_close ",
       [] { services::SetNetworkReachable(false); }},
      {"Never", true, "popup_rate_close "},
      {"Close", false, "popup_rate_close_review popup_rate_close "},
  };
  for (const Case& path : cases) {
    // The expectations count from zero in each case, so every case needs a Player of its own.
    Player player;
    player.ReachHome();
    // Runs after the home menu is reached, so a lost network or a failing launch meets the review
    // and not the start-up.
    if (path.prepare) path.prepare();
    UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_POPUP_RATE_US);
    player.Tap(path.button);
    player.Step(0.2);
    EXPECT_EQ(Story(), "popup_rate_show " + path.events);
    EXPECT_EQ(ProfileManager::Instance().IsRated(), path.isRated) << path.button;
    // Just a story that ends in success expects a launch; the failing and the offline case log a
    // start but count none.
    EXPECT_EQ(services::LocalReview::Get().launches, path.events.ends_with("success ") ? 1 : 0) << path.button;
    EXPECT_FALSE(UIPopUpManager::Instance().IsAnyPopupActive());
  }
}

TEST(RateUs, FeedbackMustBeWrittenBeforeItIsSubmitted) {
  Player player;
  player.ReachHome();
  const Object& popUp = UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_POPUP_RATE_US);
  // Submitting with no text brings up the notice and logs nothing: the story at the end holds a
  // single close and a single review event.
  player.Tap("Submit");
  player.Step(0.5);
  EXPECT_TRUE(player.ShowsText(ScriptLocalization::WRITE_YOUR_FEEDBACK()));
  player.Tap("OK");

  player.Tap("Feedback");
  player.Type("More bongos");
  player.Frame();
  player.Tap("Submit");
  EXPECT_FALSE(popUp.IsActive());
  EXPECT_TRUE(player.ShowsText(ScriptLocalization::THANKS_FOR_REVIEW()));
  EXPECT_EQ(Story(), "popup_rate_show popup_rate_close popup_rate_review ");
}

TEST(UpdatePopUp, OpensTheNewVersionsPageWhenThereIsOne) {
  Player player;
  player.ReachHome();
  UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_POPUP_UPDATE_GAME);
  // Until an address is configured, the popup has no Update button to find.
  EXPECT_FALSE(player.Find("Update"));
  player.Tap("Close");

  GameManager::Instance().RemoteConfigData().URLNewGame = "https://example.org/new";
  UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_POPUP_UPDATE_GAME);
  player.Tap("Update");
  EXPECT_THAT(player.openedUrls, ElementsAre("https://example.org/new"));
  // The log spans both showings; the first one, closed by hand, has no click event.
  EXPECT_EQ(Story(),
            "popup_update_game_show popup_update_game_close "
            "popup_update_game_show popup_update_game_click popup_update_game_close ");
}

}  // namespace
}  // namespace Harlune
