/*
 * Opens links in a running game and at its start, then checks what is stored, posted and logged.
 */
#include "core/hl_deeplink_manager.h"
#include "support/core_fixture.h"

namespace support {
namespace {

using DeepLinks = CoreFixture;

TEST_F(DeepLinks, OnlyALinkWithAQueryIsAnnounced) {
  StartAnalytics();
  const Posts posts{HLEventID::DeeplinkOpen};
  const HLDeeplinkManager& links = HLDeeplinkManager::Instance();
  EXPECT_FALSE(links.IsProcessed);
  // The query ends at the second question mark. The link without one comes last, showing that it
  // leaves the stored "song=3" alone.
  for (const char* link : {"purrloop://open?song=3?more", "purrloop://open"}) Platform::Get().addressOpened(link);
  EXPECT_TRUE(links.IsProcessed);
  EXPECT_EQ(links.DeepLinkFeatures, "song=3");
  EXPECT_EQ(posts.seen.size(), 1u);
  EXPECT_THAT(LoggedLines(), ElementsAre(LineWithId("deeplink_open", "song=3")));
}

TEST_F(DeepLinks, TheGameReadsTheLinkThatItWasStartedWith) {
  // The fixture's app goes first; the new player then starts with the address already set.
  app.reset();
  Player player({}, [] { Platform::Get().startAddress = "purrloop://open?gift"; });
  player.WaitForScene(2);
  EXPECT_THAT(LoggedLines("deeplink"), ElementsAre(LineWithId("deeplink_open", "gift")));
}

}  // namespace
}  // namespace support
