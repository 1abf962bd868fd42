/*
 * Checks the records and small helpers that turn text and numbers into what the game uses:
 * catalogues, prices, tags, phases, mixes, dates, screen sizes and settings. Most tests feed
 * literal input to one function and compare its result, with a table where the edge cases matter.
 * Those that depend on the platform create a TestApp or use the core fixture, and change its
 * values before asking for the result.
 */
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/util/main_game_utils.h"
#include "engine/storage/record_json.h"
#include "support/core_fixture.h"

namespace support {
namespace {

TEST(Catalogue, ReadsDefaultsAndFindsSongsByIdAndTag) {
  const auto catalogue = FromJson<ListSongServersConfig>(R"({"Extra": 1, "ListSong": [
      {"ID": 5, "Tags": [3, 53], "ThemesID": 0}, {"ID": 5}, {"ID": 6, "Tags": [53]}]})")
                             .value();
  const SongList& songs = catalogue.GetAllSong();
  EXPECT_EQ(songs[0]->ThemesID, 0);
  // This song gives its ID alone, so every other value is a default. ThemesID defaults to -1,
  // which keeps the explicit 0 of the first song distinct from a missing one.
  EXPECT_EQ(ToJson(*songs[1]),
            R"({"Difficult":0,"ID":5,"Name":"","SongNameDownload":"","Author":"",)"
            R"("Price":{"Type":0,"Value":0},"Tags":[],"BackgroundID":0,"IsLocal":false,"ThemesID":-1})");
  // Two songs share ID 5 and the first is found. The unknown 99 is skipped, and the order and
  // repeats of the request are kept.
  EXPECT_THAT(catalogue.GetListSong({5, 99, 6, 5}), ElementsAre(songs[0], songs[2], songs[0]));
  EXPECT_THAT(catalogue.GetListSong(SongTag::FNF), ElementsAre(songs[0], songs[2]));
  EXPECT_THAT(catalogue.GetListSong(SongTag::None), IsEmpty());
}

TEST(Catalogue, PricesAreReadByNameOrNumber) {
  const ItemPrice free{PriceType::Free}, nameless{static_cast<PriceType>(3)};
  EXPECT_TRUE(free.IsType("Free") && free.IsType("4"));
  // The value 3 has no name in the enumeration, so it does not match even its own number. A text
  // that is neither a known name nor a number throws, and names are case-sensitive.
  EXPECT_FALSE(free.IsType("Ads") || nameless.IsType("3"));
  EXPECT_THROW(free.IsType("free"), std::invalid_argument);
}

TEST(Catalogue, ATagListEndsAtItsFirstPartThatIsNoTag) {
  // A part may be a tag's name or its number, as 51 for Christmas. The first part that is neither,
  // also an empty one between two underscores, ends the list, and the tags before it are kept.
  const std::pair<const char*, std::vector<SongTag>> cases[] = {
      {"Hot_51_Latin", {SongTag::Hot, SongTag::Christmas, SongTag::Latin}},
      {"Hot_51_pop_Latin", {SongTag::Hot, SongTag::Christmas}},
      {"Hot_17_Latin", {SongTag::Hot}},
      {"Hot__Latin", {SongTag::Hot}},
      {"Latin_", {SongTag::Latin}},
      {"", {}},
  };
  for (const auto& [text, tags] : cases) EXPECT_EQ(GameManager::ParseStringToListTag(text), tags) << text;
}

TEST(Phase, InstrumentsAreFoundByNameAndIndexedByIdentity) {
  const auto phase =
      FromJson<Purrloop::PhaseData>(R"({"instruments": [{"name": "a"}, {"name": "b"}, {"name": "b"}]})").value();
  EXPECT_EQ(phase.GetIndexOfInstrument(*phase.FindInstrumentByName("b")), 1);
  // The copy equals the second instrument in content but lives at another address, so it has no
  // index. The name "b" occurs twice and leads to the first, at 1.
  EXPECT_EQ(phase.GetIndexOfInstrument(Purrloop::InstrumentData(phase.instruments[1])), -1);
  EXPECT_EQ(phase.FindInstrumentByName("B"), nullptr);
}

TEST(Mix, AnOpeningGroupThatJoinsTogetherMustAllBeTouched) {
  const auto isForced = [](std::vector<Whiskspin::InstrumentMixed> opening) {
    // Only the first group decides. The second always has two different times, 0 and 1, and yet
    // the result follows the opening. An empty opening counts as joining together.
    return Whiskspin::MusicData{.timelines = {{2, opening}, {4, {{"x", 0}, {"y", 1}}}}}.IsForceTouchAllInstruments();
  };
  EXPECT_TRUE(isForced({{"a", 0.5f}, {"b", 0.5f}, {"c", 0.5f}}));
  EXPECT_TRUE(isForced({}));
  EXPECT_FALSE(isForced({{"a", 0}, {"b", 0.5f}}));
}

TEST(Utilities, ShortNumbers) {
  // The unit is chosen before rounding to one decimal: 999,999 is still below a million, so
  // 999.999 becomes "1000K" and not "1M". 1960 gives 1.96, rounds to 2.0 and loses its zero.
  // Negative numbers are not shortened.
  const std::pair<int, const char*> cases[] = {{-5000, "-5000"},  {999, "999"},        {1000, "1K"},
                                               {1500, "1.5K"},    {1960, "2K"},        {999'999, "1000K"},
                                               {1'000'000, "1M"}, {2'540'000, "2.5M"}, {2'147'483'647, "2147.5M"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(MainGameUtils::FormatNumber(number), text);
  const TestApp app;
  Platform::Get().decimalSeparator = ",";
  EXPECT_EQ(MainGameUtils::FormatNumber(2'540'000), "2,5M");
  EXPECT_EQ(MainGameUtils::FormatNumber(2000), "2K");
}

TEST(Utilities, Dates) {
  using namespace MainGameUtils;
  EXPECT_EQ(Dates::ToText(TryParseDateTime("12/31/2024")), "2024-12-31 00:00:00");
  // Month and day need two digits, slashes and a real date, so "1/1/2024" and February 30th fail.
  // Failure gives kMinDate here, while ReverseStringToDateTime throws.
  for (const char* text : {"", "31/12/2024", "02/30/2024", "1/1/2024", "12-31-2024", "-1/31/2024"}) {
    EXPECT_EQ(TryParseDateTime(text), kMinDate) << text;
  }
  EXPECT_EQ(Dates::ToText(ReverseStringToDateTime("2024-02-29 23:05:09")), "2024-02-29 23:05:09");
  EXPECT_THROW(ReverseStringToDateTime("2024-02-29 24:00:00"), std::invalid_argument);
}

TEST(Utilities, ScreenShapes) {
  struct Case {
    Int2 screen;
    bool isTablet;
    Vec2 canvas;
  };
  // The canvas has a fixed width, 1080 for phones and 1440 for tablets, and its height follows the
  // screen: 1080 * 1600 / 1000 = 1728 and 1440 * 2048 / 1536 = 1920.
  for (const Case& c : {Case{{1080, 2400}, false, {1080, 2400}},
                        {{1000, 1600}, false, {1080, 1728}},
                        {{1536, 2048}, true, {1440, 1920}}}) {
    const TestApp app({.size = c.screen});
    EXPECT_EQ(MainGameUtils::isTablet(), c.isTablet);
    EXPECT_FLOAT_EQ(GameConfig::CanvasWidth(), c.canvas.x);
    EXPECT_FLOAT_EQ(GameConfig::CanvasHeight(), c.canvas.y);
  }
}

TEST(Utilities, AThemeNameThatHoldsTheTokenIsNotReplacedAgain) {
  // Both tokens of the pattern are replaced, but the inserted name is not searched again. Doing so
  // would find the token it contains and replace without end.
  EXPECT_EQ(GameDataFilePath::ThemeResourcePath("{theme_name}/{theme_name}", "a{theme_name}"),
            "a{theme_name}/a{theme_name}");
}

using Settings = CoreFixture;

TEST_F(Settings, TheFrameRateFollowsAFastScreenAndDebugSwitchesNeedDebugMode) {
  for (const auto& [refreshRate, frameRate] : {std::pair(120, 120), {50, 60}}) {
    Restart();
    Resources::Override("AppSettings.json", R"({"IsDebugMode": true, "DebugConfig": {"IsSkipAds": true}})");
    // The refresh rate is set before the first use of HLGameConfig in this run, because the target
    // frame rate is expected right after it. A rate of 50 is raised to 60, while 120 is taken as
    // it is.
    Platform::Get().refreshRate = refreshRate;
    EXPECT_TRUE(HLGameConfig::Instance().DebugConfig.IsSkipAds);
    // The switch was read as true from the settings, but IsSkipAds() answers false although the
    // same file also says IsDebugMode. The next test sets that flag in code.
    EXPECT_FALSE(HLGameConfig::Instance().IsSkipAds());
    EXPECT_EQ(Platform::Get().targetFrameRate, frameRate);
    EXPECT_FALSE(DataFolder::Exists("debug_data"));
  }
}

TEST_F(Settings, DebugModeReadsItsSwitchesAndReplacesADamagedFile) {
  const auto skipsAds = [] {
    HLGameConfig::Instance().IsDebugMode = true;
    HLGameConfig::Instance().LoadCachedDebug();
    return HLGameConfig::Instance().IsSkipAds();
  };
  Save("debug_data", R"({"IsSkipAds": true})");
  EXPECT_TRUE(skipsAds());
  // Unlike in the profile, one wrong field costs the whole file: DisableUI as a number also loses
  // the valid IsSkipAds. The defaults are then written over the damaged file.
  ForEachDamage("debug_data", R"({"IsSkipAds": true})", R"({"IsSkipAds": true, "DisableUI": 1})", [&] {
    EXPECT_FALSE(skipsAds());
    EXPECT_EQ(Saved("debug_data"), ToJson(HLDebugDataModel()));
  });
}

}  // namespace
}  // namespace support
