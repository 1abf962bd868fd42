/*
 * Opens the developer panel, types into it as a user would and checks what reaches the live
 * records and what outlives a restart. OpenPanel turns the debug mode on and goes to the panel
 * from the menu; Enter then fills one field at a time. A normal run, without the debug mode, must
 * not show the way in at all.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "engine/ui/scroll_view.h"
#include "support/player.h"

namespace Harlune {
namespace {

using namespace support;

void OpenPanel(Player& player) {
  HLGameConfig::Instance().IsDebugMode = true;
  // Brings back what an earlier run on the same data folder stored, before the panel shows it.
  HLGameConfig::Instance().LoadCachedDebug();
  player.ReachHome();
  player.Tap("Developer");
}

// Scrolls to the row, empties its field and types.
void Enter(Player& player, const std::string& field, const std::string& text) {
  // Rows lie at negative heights: one at -1000 gives an offset of 700 and so comes to rest 300
  // below the top.
  player.Get("Fields").Get<ScrollView>()->SetOffset(-player.Get(field).position.y - 300);
  player.Tap(field + "/Value");
  // Twenty backspaces empty the field as long as it holds no more than that; longer content would
  // stay in front of the new text.
  player.Type(std::string(20, '\b') + text);
  player.Frame();
}

TEST(DeveloperPanel, HasNoButtonInANormalRun) {
  Player player;
  player.ReachHome();
  Object* button = Scenes::Root().Find("Developer");
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->IsActive());
  // Even when switched on directly, the button has to go inactive again.
  button->SetActive(true);
  EXPECT_FALSE(button->IsActive());
}

TEST(DeveloperPanel, EditsTheLiveRecordsAndStoresOnlyTheDebugSwitches) {
  const TempFolder data;
  {
    Player player({.dataFolder = data.path});
    OpenPanel(player);
    player.Tap("IsSkipAds/Switch");
    EXPECT_TRUE(HLGameConfig::Instance().IsSkipAds());
    Enter(player, "CurrentCountry", "VN");

    const RemoteConfigDataModel& remote = GameManager::Instance().RemoteConfigData();
    // The first text is a good one and sets 12. The others, empty, a lone sign and a number too
    // large for 32 bits, must leave that 12 in place.
    for (const char* text : {"12", "", "-", "99999999999"}) {
      Enter(player, "FirstTimeCoin", text);
      EXPECT_EQ(remote.FirstTimeCoin, 12) << text;
    }
    // Likewise 2.5 is kept against a number with a letter behind it, a value that is no number and
    // one beyond the range of a float.
    for (const char* text : {"2.5", "3x", "nan", "1e99"}) {
      Enter(player, "MRECTime", text);
      EXPECT_EQ(remote.MRECTime, 2.5f) << text;
    }
    player.Tap("Close");
  }
  // The first player is gone by now, so this one starts from what was written to the folder.
  Player player({.dataFolder = data.path});
  OpenPanel(player);
  EXPECT_TRUE(player.Find("IsSkipAds/switch_on"));
  EXPECT_TRUE(player.ShowsText("VN"));
  // The switch and the country came back, while the edited coin count was just a change in memory.
  EXPECT_NE(GameManager::Instance().RemoteConfigData().FirstTimeCoin, 12);
}

}  // namespace
}  // namespace Harlune
