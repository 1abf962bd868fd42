/*
 * Starts the game against a loopback server and checks which data it ends up with: saved,
 * downloaded or built in. Publish sets what the server answers. StartOnline restarts the game with
 * that server as its one storage address and runs the whole start-up through to the end of the
 * downloads. The catalogues are told apart by their first song, "Ode to Joy" for the built-in one
 * and "Downloaded" for the server's. Stored files are checked too, since the next start depends on
 * them.
 */
#include "core/game_manager.h"
#include "engine/storage/record_json.h"
#include "support/core_fixture.h"
#include "support/loopback_server.h"

namespace support {
namespace {

constexpr char kVersion[] = R"({"Version": 8, "VersionSongServes": 4})";
constexpr char kCatalogue[] = R"({"Version": 4, "MinVersionSupport": 1, "ListSong": [{"Name": "Downloaded"}]})";
constexpr char kVersionFile[] = "GameConfigVersion.json";
constexpr char kCatalogueFile[] = "ListSongServers.json";

struct GameData : CoreFixture {
  static GameManager& Game() { return GameManager::Instance(); }
  static std::string FirstSong() { return Game().ListSong.ListSong.at(0)->Name; }

  void Publish(const std::string& version, const std::string& catalogue) {
    server.Serve("/GameConfigVersion.json", {version});
    server.Serve("/ListSongServers.json", {catalogue});
  }
  // FinishDownloads comes last, so what a test expects afterwards is the outcome of the update and
  // not a request still under way. The address is set after Restart and before Initialize.
  void StartOnline() {
    Restart();
    HLGameConfig::Instance().URLStorages = {server.Address()};
    Game().Initialize();
    Game().LoadLocalListSong();
    FinishDownloads();
  }

  LoopbackServer server;
};

TEST_F(GameData, WithoutAStorageAddressItRunsOnWhatIsBuiltIn) {
  Resources::Override("RemoteConfigData.json", R"({"RateMinStar": 9})");
  Game().Initialize();
  EXPECT_EQ(Http::PendingCount(), 0);
  EXPECT_EQ(FirstSong(), "Ode to Joy");
  EXPECT_EQ(Game().RemoteConfigData().RateMinStar, 9);
  // The override names RateMinStar alone, so this field has to come from the record's own default.
  EXPECT_FLOAT_EQ(Game().RemoteConfigData().Yumble_MoveFactor, 1.68f);
  EXPECT_FALSE(DataFolder::Exists("RemoteConfigData"));
}

TEST_F(GameData, TheSavedRemoteConfigurationComesFirstUnlessItIsDamaged) {
  Game().UpdateNewRemoteconfig(std::make_shared<RemoteConfigDataModel>(RemoteConfigDataModel{.RateMinStar = 5}), true);
  Restart();
  Game().UpdateNewRemoteconfig(nullptr, true);
  EXPECT_EQ(Game().RemoteConfigData().RateMinStar, 5);
  // The second text is valid JSON with SongIndex as a string. That one wrong field makes the whole
  // saved file be passed over, so 9 from the resource wins over the saved 5.
  ForEachDamage("RemoteConfigData", R"({"RateMinStar": 5})", R"({"RateMinStar": 5, "SongIndex": "1"})", [] {
    Resources::Override("RemoteConfigData.json", R"({"RateMinStar": 9})");
    EXPECT_EQ(Game().RemoteConfigData().RateMinStar, 9);
  });
  Restart();
  Resources::Override("RemoteConfigData.json", std::nullopt);
  EXPECT_EQ(Game().RemoteConfigData().RateMinStar, 3);
}

TEST_F(GameData, TheCatalogueIsNamedAfterTheIndexTheCountryOrTheRegion) {
  const std::string places = R"({"ListCountry": ["VN", "JR"], "ListRegion": [
      {"ID": "SEA", "ListCountry": ["TH", "VN"]}, {"ID": "Asia", "ListCountry": ["TH"]}]})";
  struct Case {
    const char *country, *language;
    RemoteConfigDataModel remote;
    const char *name, *logged;
  };
  // The order is index, country, region, then plain "List". VN is in ListCountry and also in SEA,
  // so it gives List_VN until SongUseCountry is off. TH is in two regions and the first, SEA,
  // wins. With no country the language decides. The last row cuts off the opening brace, so the
  // places cannot be read.
  const Case cases[] = {
      {"VN", "en", {.LocalizeSupport = places, .SongIndex = 3}, "List_3", nullptr},
      {"VN", "en", {.LocalizeSupport = places}, "List_VN", "VN"},
      {"VN", "en", {.LocalizeSupport = places, .SongUseCountry = false}, "List_SEA", "SEA"},
      {"TH", "en", {.LocalizeSupport = places}, "List_SEA", "SEA"},
      {"TH", "en", {.LocalizeSupport = places, .SongUseRegion = false}, "List", "global"},
      {"", "el", {.LocalizeSupport = places}, "List_JR", "JR"},
      {"", "xx", {.LocalizeSupport = R"({"ListCountry": ["US"]})"}, "List_US", "US"},
      {"VN", "en", {.LocalizeSupport = places.substr(1)}, "List", "global"},
  };
  for (const Case& c : cases) {
    Restart();
    StartAnalytics();
    Platform::Get().country = c.country;
    Platform::Get().language = c.language;
    Game().UpdateNewRemoteconfig(std::make_shared<RemoteConfigDataModel>(c.remote), false);
    EXPECT_EQ(Game().GetFileNameSpecificLocation("List"), c.name);
    std::vector<std::string> expected;
    // A fixed SongIndex settles the name without a location, so nothing may be logged for it.
    if (c.logged) expected = {LineWithId("user_location_detected", c.logged)};
    EXPECT_EQ(LoggedLines("user_location"), expected);
  }
}

TEST_F(GameData, ANewerCatalogueIsDownloadedOnceAndStartUpReturnsToTheBuiltInOne) {
  Publish(kVersion, kCatalogue);
  StartOnline();
  EXPECT_EQ(FirstSong(), "Downloaded");
  EXPECT_EQ(Saved(kVersionFile), kVersion);

  // The stored version is already 8, so this start asks for the version file and stops there. It
  // still shows the built-in song until the two loads below read the stored files.
  StartOnline();
  EXPECT_EQ(FirstSong(), "Ode to Joy");
  EXPECT_THAT(server.Requests(),
              ElementsAre("/GameConfigVersion.json", "/ListSongServers.json", "/GameConfigVersion.json"));
  Game().LoadGameDataVersion();
  Game().LoadListSongServers();
  EXPECT_EQ(FirstSong(), "Downloaded");
}

TEST_F(GameData, ABadUpdateChangesNothingAndIsTriedAgain) {
  // That is 2,097,152 spaces. JSON allows trailing spaces, so the padded rows can fail by their
  // length alone.
  const std::string padding(2 << 20, ' ');  // past what either file may hold
  const std::pair<std::string, std::string> updates[] = {
      {"", kCatalogue},
      {"\xff\x01<html>", kCatalogue},
      {R"({"Version": "8", "VersionSongServes": 4})", kCatalogue},
      {R"({"Version": 1, "VersionSongServes": 4})", kCatalogue},
      {R"({"Version": 8, "VersionSongServes": 1})", kCatalogue},
      {kVersion, ""},
      {kVersion, "\xff\x01<html>"},
      {kVersion, R"({"Version": 4, "ListSong": [{"Name": "Down)"},
      {kVersion, R"({"Version": 4, "ListSong": [null]})"},
      {kVersion, R"({"Version": 4, "ListSong": []})"},
      {kVersion, R"({"Version": 4, "MinVersionSupport": 2, "ListSong": [{}]})"},
      {kVersion + padding, kCatalogue},
      {kVersion, kCatalogue + padding},
  };
  for (const auto& [version, catalogue] : updates) {
    SCOPED_TRACE((version + catalogue).substr(0, 100));
    Publish(version, catalogue);
    StartOnline();
    EXPECT_EQ(FirstSong(), "Ode to Joy");
    // Neither file may stay behind: a stored version would make the next start believe it is up to
    // date, and the good update after the loop would not be fetched.
    EXPECT_FALSE(DataFolder::Exists(kVersionFile) || DataFolder::Exists(kCatalogueFile));
  }
  Publish(kVersion, kCatalogue);
  StartOnline();
  EXPECT_EQ(FirstSong(), "Downloaded");
}

TEST_F(GameData, AFailedWriteKeepsTheStoredCatalogueAndTheOldVersion) {
  Save(kCatalogueFile, "earlier");
  BlockWrites(kCatalogueFile);
  Publish(kVersion, kCatalogue);
  StartOnline();
  EXPECT_EQ(FirstSong(), "Ode to Joy");
  EXPECT_EQ(Saved(kCatalogueFile), "earlier");
  // The version may be stored only once the catalogue is. Otherwise version 8 would stand beside
  // the "earlier" catalogue and no start would try again.
  EXPECT_FALSE(DataFolder::Exists(kVersionFile));
}

TEST_F(GameData, DamagedFilesGiveWayToTheBuiltInOnes) {
  const auto usesBuiltIn = [] {
    Game().Initialize();
    EXPECT_EQ(FirstSong(), "Ode to Joy");
  };
  // One file stays good while the other is damaged, so each kind of damage is tested by itself.
  Save(kVersionFile, kVersion);
  ForEachDamage(kCatalogueFile, kCatalogue, R"({"ListSong": [{"ID": "1"}]})", usesBuiltIn);
  Save(kCatalogueFile, kCatalogue);
  ForEachDamage(kVersionFile, kVersion, R"({"Version": 8.5})", usesBuiltIn);

  Publish(kVersion, kCatalogue);
  StartOnline();
  EXPECT_EQ(Saved(kVersionFile), kVersion) << "a damaged version must not stop updates";
}

// A region's ID becomes part of the catalogue's file name, as in List_SEA, so this one would climb
// two folders up. The version is still fetched, but no catalogue is requested.
TEST_F(GameData, ARegionCannotLeadOutsideTheDataFolder) {
  Save("RemoteConfigData",
       ToJson(RemoteConfigDataModel{
           .LocalizeSupport = R"({"ListRegion": [{"ID": "/../../ListSongServers", "ListCountry": ["US"]}]})"}));
  Publish(kVersion, kCatalogue);
  StartOnline();
  EXPECT_EQ(FirstSong(), "Ode to Joy");
  EXPECT_THAT(server.Requests(), ElementsAre("/GameConfigVersion.json"));
}

}  // namespace
}  // namespace support
