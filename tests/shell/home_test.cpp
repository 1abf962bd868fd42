/*
 * Drives the home menu and its settings through a simulated player and checks where each card
 * leads, what gets loaded, which notices appear and what is kept. Most tests start a player, wait
 * for the menu, tap by name and then read the managers or the texts on the screen. Those about
 * saving first prepare a data folder that is damaged or cannot be written, since the profile is
 * read as the player starts. They capture the standard error, where failures of that kind are
 * reported.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "core/profile/profile_manager.h"
#include "core/util/strings.h"
#include "engine/audio/sound_events.h"
#include "engine/base/log.h"
#include "engine/storage/loader.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/hl_scene_manager.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/ui_loading_screen.h"
#include "support/player.h"

namespace Harlune {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

bool ShowsOn(const std::string& setting) {
  // The state is read from the picture that the switch shows, so this tests what the player sees
  // and not the stored value.
  return Player::Get(setting + "/Switch").Get<Image>()->sprite->name.ends_with("_on");
}

TEST(HomeMenu, EachCardLeadsToItsMode) {
  struct Case {
    const char* button;
    GameMode mode;
    int scene, level;
  };
  // The two phase cards set their own level, 1 or 2; the others must leave the level at 7.
  for (const Case& card : {Case{"Phase 1", GameMode::Purrloopmix, 3, 1},
                           {"Phase 2", GameMode::Purrloopmix, 3, 2},
                           {"Whiskspin", GameMode::Whiskspin, 4, 7},
                           {"Pawkeys", GameMode::Pawkeys, 5, 7},
                           {"Yumble", GameMode::Yumble, 6, 7}}) {
    SCOPED_TRACE(card.button);
    Player player;
    player.ReachHome();
    EXPECT_FALSE(player.Find("Native ad"));
    // A mode that none of these cards leads to, and a level that no phase card sets, so a card
    // that changes nothing cannot pass by luck.
    GameManager::Instance().Mode = GameMode::Veerway;
    ProfileManager::Instance().SetLevel(7);
    player.Tap(card.button);
    player.WaitForScene(SceneID::LoadingScene, 0.1);
    EXPECT_EQ(GameManager::Instance().Mode, card.mode);
    // Read during the loading scene, while the real target is still ahead.
    EXPECT_EQ(HLSceneManager::Instance().NewTargetScene, card.scene);
    EXPECT_EQ(ProfileManager::Instance().Level(), card.level);
  }
}

TEST(HomeMenu, WhiskspinPlaysTheLastMixOrElseTheFirst) {
  for (const bool isKnown : {true, false}) {
    Player player;
    player.ReachHome();
    const auto mixes = GameManager::Instance().GetAllMusicDJs();
    // The third mix differs from the fallback, so remembering it can be told from falling back.
    // The number 9999 stands for a mix that is no longer in the list.
    Prefs::SetInt("dj_last_music_played", isKnown ? mixes.at(2)->ID : 9999);
    player.Tap("Whiskspin");
    EXPECT_EQ(GameManager::Instance().CurrentMusicDJ(), mixes.at(isKnown ? 2 : 0));
  }
}

TEST(HomeMenu, LoadsNothingForWhatItOpens) {
  Player player({.draws = true});
  player.ReachHome();
  // One frame is drawn before the listener is connected, so what the menu itself loads for its
  // first picture does not count.
  player.Frame();
  std::vector<std::string> loads;
  // From here each load is noted by name, so a failure lists what should have been loaded earlier.
  Loader::Loaded().Connect(Scenes::Root(), [&](std::string_view what) { loads.emplace_back(what); });
  for (const char* button : {"Settings", "Veerway"}) {
    player.Tap(button);
    player.Step(0.5);
    player.Tap("Close");
  }
  UIPopUpManager::Instance().CreateNotificationPopUp("Title", "Text");
  UILoadingScreen::Instance().OnLoadingScreen();
  player.Step(0.5);
  EXPECT_THAT(loads, IsEmpty());
  EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST(HomeMenu, TheWayBackShowsTheLoadingSceneFromWhatIsKept) {
  Player player({.draws = true});
  player.ReachHome();
  player.Tap("Phase 1");
  player.WaitForScene(SceneID::MainGame);
  std::vector<std::string> loads;
  Loader::Loaded().Connect(Scenes::Root(), [&](std::string_view what) { loads.emplace_back(what); });
  HLSceneManager::Instance().LoadScene(SceneID::MenuHome);
  // A single frame is enough to reach the loading scene, and it has to appear without reading
  // anything.
  player.Frame();
  ASSERT_EQ(Scenes::ActiveIndex(), SceneID::LoadingScene);
  EXPECT_THAT(loads, IsEmpty());
}

// To Pawkeys and back, which a notice of the run is not shown again after.
void CloseTheNoticeAndComeHomeAgain(Player& player) {
  player.Tap("OK");
  player.Tap("Pawkeys");
  player.WaitForScene(SceneID::PawkeysMainGame);
  player.Back();
  player.ReachHome();
  // Time for the notice to show up again, if it were going to.
  player.Step(0.5);
}

TEST(HomeMenu, SaysOnceThatProgressCannotBeSavedAndPlaysOn) {
  const TempFolder folder;
  // A plain file stands where a folder is needed, so the data folder below it can't be created.
  // Files::Write gives back an error, hence success is the false case.
  ASSERT_FALSE(Files::Write(folder / "file", ""));
  testing::internal::CaptureStderr();
  Player player({.dataFolder = folder / "file/purrloop"});
  player.ReachHome();
  player.Step(0.5);
  const auto notice = [] {
    // The second part is the system's own reason, so the notice must pass on why it failed and not
    // merely that it did.
    return std::ranges::count_if(FindAll<Text>(), [](const Text* text) {
      return text->text.starts_with("Progress can't be saved in") &&
             text->text.find("(Not a directory)") != std::string::npos;
    });
  };
  ASSERT_EQ(notice(), 1);
  CloseTheNoticeAndComeHomeAgain(player);
  EXPECT_EQ(notice(), 0);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("error: cannot save " + folder / "file"));
}

int CountTexts(const std::string& start) {
  return static_cast<int>(
      std::ranges::count_if(FindAll<Text>(), [&](const Text* text) { return text->text.starts_with(start); }));
}

// A profile that can't be read is set aside, and the player is told why the stars and coins are gone.
TEST(HomeMenu, SaysOnceWhereADamagedProfileIsKept) {
  // Three ways to be unreadable: too short, full length but all zeros, and no file at all. The
  // folder is not empty, so it can't simply be replaced by a file.
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> damages{
      {"cut short", [](const std::string& path) { ASSERT_FALSE(Files::Write(path, "\x01\x02")); }},
      {"zeroed", [](const std::string& path) { ASSERT_FALSE(Files::Write(path, std::string(4096, '\0'))); }},
      {"a folder", [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); }},
  };
  for (const auto& [damage, make] : damages) {
    SCOPED_TRACE(damage);
    const TempFolder folder;
    // Before the player exists, as the profile is read at its start.
    make(folder / "user_data");
    testing::internal::CaptureStderr();
    Player player({.dataFolder = folder.path});
    player.ReachHome();
    player.Step(0.5);
    (void)testing::internal::GetCapturedStderr();
    const auto texts = FindAll<Text>();
    const auto notice =
        std::ranges::find_if(texts, [](const Text* text) { return text->text.starts_with("Some or all"); });
    ASSERT_NE(notice, texts.end());
    EXPECT_THAT((*notice)->text, HasSubstr("user_data.unreadable"));
    // The damaged profile has been moved out of the way, so the new one can be written and the
    // other notice has no reason to appear.
    EXPECT_EQ(CountTexts("Progress can't be saved"), 0);
    CloseTheNoticeAndComeHomeAgain(player);
    EXPECT_EQ(CountTexts("Some or all"), 0);
  }
}

// Only the profile and the settings are progress: a copy of what was fetched that can't be written costs nothing kept.
TEST(HomeMenu, AFileThatIsNotProgressAndCannotBeWrittenIsNotToldAsProgress) {
  for (const char* name : {"RemoteConfigData", "debug_data", "GameConfigVersion.json", "ListSongServers.json"}) {
    SCOPED_TRACE(name);
    const TempFolder folder;
    // A folder with something in it takes the file's name, so writing that file fails while the
    // rest of the data folder works.
    std::filesystem::create_directories(folder / name + "/inside");
    testing::internal::CaptureStderr();
    Player player({.dataFolder = folder.path});
    HLGameConfig::Instance().SaveDebugConfig();
    player.ReachHome();
    player.Step(1);
    (void)testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountTexts("Progress can't be saved"), 0);
    // The profile is still saved next to the file that failed.
    EXPECT_TRUE(Files::Exists(folder / "user_data"));
  }
}

TEST(HomeMenu, ALongDataFolderIsShortenedInItsMiddleSoThatTheNoticeKeepsItsSize) {
  const TempFolder folder;
  std::string accents;
  // Each of these letters takes two bytes, so the name has 5000 bytes, like the other one. Both
  // are far beyond the 255 that Linux file systems commonly allow for one name, so saving fails.
  for (int i = 0; i < 2500; ++i) accents += "\u00e9";
  for (const std::string& name : {std::string(5000, 'a') + "/purrloop", accents}) {
    const std::string path = folder / name;
    testing::internal::CaptureStderr();
    // Ends the capture however the round is left, since a failed ASSERT returns at once and a
    // second capture can't begin during the first. Declared before the player, it is destroyed
    // after it, so what the player writes while closing is captured too.
    const struct Uncaptured {
      ~Uncaptured() { (void)testing::internal::GetCapturedStderr(); }
    } uncaptured;
    Player player({.dataFolder = path});
    player.ReachHome();
    player.Step(0.5);
    const auto texts = FindAll<Text>();
    const auto found = std::ranges::find_if(texts, [](const Text* text) { return text->text.starts_with("Progress"); });
    ASSERT_NE(found, texts.end());
    Text& notice = **found;
    const std::vector<std::string> lines = Split(notice.text, '\n');
    ASSERT_EQ(lines.size(), 5u) << notice.text;
    // The ellipsis takes three bytes in UTF-8; without them the line must be the beginning of the
    // path.
    EXPECT_TRUE(lines[1].ends_with("\u2026") && path.starts_with(lines[1].substr(0, lines[1].size() - 3)));
    // The next line is the end of the path. A first byte of the form 10xxxxxx would mean that the
    // cut went through the middle of a letter.
    EXPECT_TRUE(path.ends_with(lines[2]) && (lines[2][0] & 0xC0) != 0x80) << lines[2];
    for (const std::string& line : lines) {
      // Counts characters, not bytes, by leaving out the continuation bytes: an accented e is C3
      // A9 and counts once.
      EXPECT_LE(std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; }), 32) << line;
    }
    // As tall as as many short lines: the text has not shrunk.
    const float height = notice.LocalBounds().Size().y;
    // Five lines again, but too short to need any shrinking, so their height is that of the full
    // size.
    notice.text = "x\nx\nx\nx\nx";
    EXPECT_NEAR(notice.LocalBounds().Size().y, height, 0.01f);
  }
}

TEST(Settings, TakeEffectAndSurviveARestart) {
  const TempFolder data;
  // The first round finds all three settings on and turns them off; the second starts from that on
  // the same folder and turns them on again.
  for (const bool on : {true, false}) {
    Player player({.dataFolder = data.path});
    player.ReachHome();
    int musicChanges = 0, sounds = 0;
    RegisterListener(Scenes::Root(), "On_Changed_Music_Setting", [&](const EventParam&) { ++musicChanges; });
    SoundEvents::Played().Connect(Scenes::Root(), [&](const std::string&) { ++sounds; });

    player.Tap("Settings");
    // The tap that opens the settings is heard in the first round, and silent in the second
    // because the sound was stored as off.
    EXPECT_EQ(sounds, on ? 1 : 0);
    for (const char* setting : {"Music", "Sound", "Vibration"}) {
      EXPECT_EQ(ShowsOn(setting), on) << setting;
      player.Tap(setting);
      EXPECT_EQ(ShowsOn(setting), !on) << setting;
    }
    EXPECT_EQ(SoundManager::Instance().IsMusicOn(), !on);
    EXPECT_EQ(musicChanges, 1);
    // Switching the vibration on gives one as a sample, switching it off gives none.
    EXPECT_EQ(player.vibrations, on ? 0 : 1);
    EXPECT_THROW(player.Tap("Yumble"), std::runtime_error) << "the menu is covered";
    player.Tap("Close");
    // One in both rounds, but not the same one: first the tap that opens the settings, before the
    // sound goes off, then the tap that closes them, after it is back on.
    EXPECT_EQ(sounds, 1) << "only the button that was pressed while the sound was on";
  }
}

TEST(Settings, OfferOnlyThePagesThatHaveAWebAddress) {
  Player player;
  player.ReachHome();
  HLGameConfig& config = HLGameConfig::Instance();
  // A file address is not a web address, so its link stays hidden like the two that have none
  // here.
  config.URLTerm = "file:///etc/passwd";
  player.Tap("Settings");
  for (const char* link : {"Rate us", "Terms", "Privacy"}) EXPECT_FALSE(player.Find(link)) << link;
  // The settings are closed and opened again so that the links are chosen anew from the changed
  // addresses.
  player.Tap("Close");

  GameManager::Instance().RemoteConfigData().URLGame = "https://example.org/store";
  config.URLTerm = "https://example.org/terms";
  config.URLPolicy = "http://example.org/privacy";
  player.Tap("Settings");
  for (const char* link : {"Rate us", "Terms", "Privacy"}) player.Tap(link);
  // Opened in the order of the taps, and unchanged; plain http is accepted as well as https.
  EXPECT_THAT(player.openedUrls, ElementsAre("https://example.org/store", config.URLTerm, config.URLPolicy));
}

}  // namespace
}  // namespace Harlune
