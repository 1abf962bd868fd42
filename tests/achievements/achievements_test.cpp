/*
 * Drives the achievement manager and the player's profile through reports, claims, restarts, new
 * days and failed writes, and checks what is unlocked, paid and still known afterwards. A test
 * lists its own achievements in defined, or leaves it empty for the built-in ones, and calls
 * Start, which loads them and notes the unlocks in order. A further Start plays the next launch,
 * so what must outlive it has to come from storage.
 */
#include "achievements/achievement_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/storage/prefs.h"
#include "engine/storage/record_json.h"
#include "support/core_fixture.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using Achievement::AchievementDataModel;
using Achievement::AchievementManager;
using Achievement::AchievementModelList;
using enum Achievement::AchievementTag;

AchievementDataModel Needs(const std::string& id, std::vector<Achievement::OperatorModel> conditions,
                           Achievement::AchievementTag tag = Once) {
  return {.ID = id,
          .ListConditions = std::move(conditions),
          .ListReward = {{RewardType::Coin, "", 10}, {RewardType::Life, "", 5}},
          .Tag = tag};
}

struct Achievements : CoreFixture, Owner {
  static AchievementManager& Manager() { return AchievementManager::Instance(); }
  static ProfileManager& Profile() { return ProfileManager::Instance(); }
  // The order matters: the override must stand before the manager reads its list, the profile
  // holds the saved progress that the manager loads, and the listener is connected ahead of
  // Initialize so that unlocks made while loading are noted too.
  void Start(std::chrono::hours later = {}) {
    Restart(later);
    if (!defined.empty()) Resources::Override("Database/Achievement.json", ToJson(AchievementModelList{defined}));
    Profile().Initialize();
    Manager().OnAchievementUnlocked.Connect(*this, [this](auto& achievement) { unlocked.push_back(achievement.ID()); });
    Manager().Initialize();
  }
  static const AchievementDataModel& State(const std::string& id) { return Manager().AchievementsDic().at(id)->Data(); }

  std::vector<AchievementDataModel> defined;
  std::vector<std::string> unlocked;
};

TEST_F(Achievements, EveryBuiltInOneCanBeUnlocked) {
  Start();
  for (const auto& property : Manager().GetAllPropertiesData()) Manager().LogAchievement(property.ID, 100);
  EXPECT_THAT(Manager().GetAchievementData(Daily), testing::Not(IsEmpty()));
  EXPECT_EQ(unlocked.size(), Manager().GetAchievementData().size());
  EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST_F(Achievements, ASharedConditionTellsAllAndASoloOneOnlyTheFirst) {
  defined = {Needs("a", {{"x", "play_song", 5}}), Needs("b", {{"y", "play_song", 5}}),
             Needs("first", {{"", "revive", 1, true}}), Needs("second", {{"", "revive", 1, true}})};
  Start();
  // a and b name their conditions differently, but the key is made of property and target,
  // play_song and 5, so they share one operator.
  EXPECT_THAT(Manager().OperatorsDic(), ElementsAre(testing::Key("play_song5"), testing::Key("revive1")));
  Manager().LogAchievement("play_song", 4);
  EXPECT_THAT(unlocked, IsEmpty());
  // The first play_song takes 4 to 5 and unlocks a and b; the next, to 6, must not unlock them
  // again. The achievement named second has the same solo condition as first and stays locked.
  for (const char* property : {"play_song", "play_song", "revive", "unknown"}) Manager().LogAchievement(property, 1);
  EXPECT_THAT(unlocked, ElementsAre("a", "b", "first"));
  Manager().SetPropertyValue("play_song", 0);
  EXPECT_TRUE(State("a").IsUnlocked);
  EXPECT_EQ(Manager().GetPropertyValue("unknown"), -1);
}

TEST_F(Achievements, ProgressIsTheMeanOfTheConditions) {
  defined = {Needs("two", {{"", "play_song", 10}, {"", "get_star", 3}}), Needs("zero", {{"", "revive", 0}}),
             Needs("none", {})};
  Start();
  Manager().SetPropertyValue("play_song", 4);
  Manager().SetPropertyValue("get_star", 3);
  // The mean is (4/10 + 3/3) / 2 = 0.7, while the string adds up values and targets: 4 + 3 of 10 +
  // 3.
  EXPECT_FLOAT_EQ(Manager().GetAchievementProgress("two"), 0.7f);
  EXPECT_EQ(Manager().GetAchievementProgressString("two"), "7/13");
  // A target of 0 and an empty condition list both give 0, and the check of unlocked below shows
  // that neither counts as fulfilled.
  for (const char* id : {"zero", "none", "unknown"}) EXPECT_EQ(Manager().GetAchievementProgress(id), 0) << id;
  EXPECT_EQ(Manager().GetAchievementProgressString("unknown"), std::nullopt);
  EXPECT_THAT(unlocked, IsEmpty());
}

TEST_F(Achievements, AConditionOnAnUnknownPropertyNeverUnlocks) {
  defined = {Needs("a", {{"", "play_song", 1}, {"", "unknown", 1}})};
  Start();
  Manager().LogAchievement("play_song", 1);
  EXPECT_THAT(unlocked, IsEmpty());
  EXPECT_THAT(Log::Errors(), ElementsAre(testing::HasSubstr("unknown")));
}

TEST_F(Achievements, AClaimPaysTheRegisteredRewardOnceAlsoAfterARestart) {
  defined = {Needs("a", {{"", "play_song", 2}}), Needs("locked", {{"", "revive", 1}})};
  Start();
  const Posts posts{HLEventID::AchievementDisplayStatus};
  Manager().LogAchievement("play_song", 2);
  EXPECT_FALSE(Manager().IsAchievementCompletedHasClaimed());
  // With no daily achievement defined nothing is left to claim, so the answer is true.
  EXPECT_TRUE(Manager().IsAchievementCompletedHasClaimed(Daily));
  for (const char* id : {"a", "a", "unknown", "locked"}) {
    // The 999 coins are the caller's word; the claim goes by the ID, and this amount must not be
    // paid.
    Manager().ClaimAchievement({.ID = id, .ListReward = {{RewardType::Coin, "", 999}}});
  }
  EXPECT_EQ(Profile().Coin(), 20);
  EXPECT_EQ(posts.seen.size(), 2u);
  // Logged with false, this step is gone after the restart: the value read there is 2, not 3.
  Manager().LogAchievement("play_song", 1, false);

  Start();
  EXPECT_EQ(Manager().GetPropertyValue("play_song"), 2);
  EXPECT_TRUE(State("a").IsUnlocked && Manager().IsAchievementCompletedHasClaimed());
  EXPECT_FALSE(State("locked").IsUnlocked);
  Manager().ClaimAchievement(defined[0]);
  EXPECT_EQ(Profile().Coin(), 20);
}

TEST_F(Achievements, SavedProgressSurvivesAReportBeforeLoadingAndDamageStartsOver) {
  Start();
  Manager().LogAchievement("revive", 3);
  Restart();
  Profile().Initialize();
  // This report comes before the saved values are loaded. It must neither add to them nor
  // overwrite them, so 3 is expected and not 4 or 1.
  Manager().LogAchievement("revive", 1);
  Manager().Initialize();
  EXPECT_EQ(Manager().GetPropertyValue("revive"), 3);

  // Cut-off JSON, a byte that is never valid UTF-8, and well-formed JSON with numbers where lists
  // belong. The report of 3 ahead of each makes sure that the 0 comes from starting over.
  for (const char* damaged : {"{\"List", "\xff", R"({"ListProperty": 1, "ListAchievements": 1})"}) {
    Manager().LogAchievement("revive", 3);
    Profile().SetAchievementPropertiesValue(damaged);
    Profile().SetAchievementUserValue(damaged);
    Manager().Initialize();
    EXPECT_EQ(Manager().GetPropertyValue("revive"), 0);
  }
}

TEST_F(Achievements, ASavedItemThatCannotBeReadLeavesTheOthers) {
  defined = {Needs("a", {{"", "play_song", 2}})};
  Start();
  Profile().SetAchievementPropertiesValue(
      R"({"ListProperty": [{"ID": "revive", "CurrentValue": "x"}, {"ID": "play_song", "CurrentValue": 2}]})");
  // The 7 is skipped and a is still read. Its record says only that it was claimed, yet it counts
  // as unlocked too.
  Profile().SetAchievementUserValue(R"({"ListAchievements": [7, {"ID": "a", "IsClaimed": true}]})");
  Manager().Initialize();
  EXPECT_EQ(Manager().GetPropertyValue("play_song"), 2);
  EXPECT_TRUE(State("a").IsUnlocked);
  Manager().ClaimAchievement(defined[0]);
  EXPECT_EQ(Profile().Coin(), 0) << "it was claimed before";
}

TEST_F(Achievements, ANewDayResetsTheDailyOnesAndStoresThatWithItsDate) {
  defined = {Needs("daily", {{"", "daily_play_song", 1}}, Daily), Needs("once", {{"", "play_song", 1}})};
  options.date = Dates::Parse("2030-12-31 01:00:00").value();
  Start();
  for (const AchievementDataModel& model : defined) {
    Manager().LogAchievement(model.ListConditions[0].PropertyID, 1);
    Manager().ClaimAchievement(model);
  }
  Start(22h);
  EXPECT_TRUE(State("daily").IsClaimed);

  BlockWrites("user_data");
  // At 01:00 on the next day the reset happens in memory only, and the Restart below throws it
  // away.
  Start(2h);
  Restart();  // neither the reset nor its date was stored
  BlockWrites("user_data", false);
  Start();
  BlockWrites("user_data");  // as if the game were killed now
  // An hour later no new day has begun, so what is read here is what the Start before it stored.
  Start(1h);
  EXPECT_FALSE(State("daily").IsClaimed || State("daily").IsUnlocked);
  EXPECT_EQ(Manager().GetPropertyValue("daily_play_song"), 0);
  EXPECT_TRUE(State("once").IsClaimed && State("once").IsUnlocked);
}

TEST_F(Achievements, ADailyRewardIsPaidOnceADayAlsoWhenTheDateOfItsResetIsNotStored) {
  defined = {Needs("daily", {{"", "daily_play_song", 1}}, Daily)};
  const auto earn = [this] {
    Manager().LogAchievement("daily_play_song", 1);
    Manager().ClaimAchievement(defined[0]);
  };
  options.date = Dates::Parse("2030-12-31 01:00:00").value();
  Start();
  earn();
  Restart();
  BlockWrites("settings.json");  // on the next day the profile is written and the settings are not
  Start(24h);
  earn();
  Restart();
  BlockWrites("settings.json", false);
  Start(1h);
  EXPECT_TRUE(State("daily").IsClaimed);
  earn();
  EXPECT_EQ(Profile().Coin(), 20);
  // The date is that of the reset, 24 hours after the first start, not the 02:00 of this launch.
  EXPECT_EQ(engine::Prefs::GetString("daily_achievements"), "2031-01-01 01:00:00") << "the setting catches up";
}

}  // namespace
}  // namespace support
