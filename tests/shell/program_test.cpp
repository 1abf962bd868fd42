// The real program, in a real window on a virtual display.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "core/hl_game_config.h"
#include "core/records/user_data_model.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/record_json.h"
#include "support/deaf_holder.h"
#include "support/player.h"
#include "support/process.h"

namespace {

using namespace support;
using Harlune::HLGameConfig;
using Harlune::kSaveKey;
using Harlune::UserDataModel;
using testing::HasSubstr;

std::string Program() { return BuildFolder() + "/purrloop"; }
// SDL's offscreen and dummy drivers let the program run without a display or a sound device.
const std::vector<std::string> kOffscreen{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};

TEST(Program, TellsItsOptionsAndVersion) {
  for (const auto& [option, text] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "Purrloop 1."}}) {
    // Both options answer on standard output and end with 0, without needing the drivers set in
    // kOffscreen.
    Process game({Program(), option}, {});
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Out(), HasSubstr(text));
    EXPECT_EQ(game.Err(), "");
  }
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
  const TempFolder folder;
  std::filesystem::create_directory(folder / "bin");
  // The copy has no resources beside it, which the last case needs in order to fail.
  std::filesystem::copy(Program(), folder / "bin/purrloop");
  // Each case is a command and a piece of the message it must give. 40x9000 breaks both limits,
  // with 40 below 64 and 9000 above 8192. The bare command stops at the missing home folder; once
  // a data folder is given, it gets as far as the missing display.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{Program(), "--loud"}, "unknown option --loud"},
      {{Program(), "--size", "big"}, "--size takes"},
      {{Program(), "--size"}, "--size takes"},
      {{Program(), "--size", "40x9000"}, "--size takes a width and a height from 64 to 8192 pixels"},
      {{Program(), "--data-dir"}, "--data-dir takes"},
      {{Program(), "purrloop://open?a b"}, "LINK must be a link"},
      {{Program(), "purrloop://" + std::string(3000, 'x')}, "of up to 2048 printable characters"},
      {{Program()}, "no home folder"},
      {{Program(), "--data-dir", folder.path}, "no display"},
      {{folder / "bin/purrloop", "--data-dir", folder.path}, "resources are missing"},
  };
  for (const auto& [command, reason] : cases) {
    Process game(command, {"SDL_KMSDRM_DEVICE_INDEX=999"});  // nor may it take over a console
    EXPECT_EQ(game.Wait(), 1) << reason;
    // MatchesRegex compares the whole text, so the two [^\n]* allow exactly one line around the
    // reason. The reason is itself part of the pattern, so special characters in a new one need
    // escaping.
    EXPECT_THAT(game.Err(), testing::MatchesRegex("purrloop: [^\n]*" + reason + "[^\n]*\n"));
  }
}

// What it says without a display, or for --help, it says at once: it has no tools to build with here.
TEST(Program, ThePlayScriptAnswersBeforeItBuilds) {
  const TempFolder tools;
  // Only these four can be found through the PATH given below. A further tool that the script
  // calls before it answers has to be linked here as well.
  for (const char* tool : {"bash", "dirname", "sed", "uname"}) {
    std::filesystem::create_symlink("/usr/bin/" + std::string(tool), tools / tool);
  }
  const std::string script = SourceFolder() + "/scripts/play";
  Process help({script, "--size", "540x960", "--help"}, {"PATH=" + tools.path});
  EXPECT_EQ(help.Wait(), 0) << help.Err();
  EXPECT_THAT(help.Out(), HasSubstr("usage: scripts/play"));
  EXPECT_THAT(help.Out(), HasSubstr("--data-dir DIR"));

  Process noDisplay({script}, {"PATH=" + tools.path});
  EXPECT_EQ(noDisplay.Wait(), 1);
  EXPECT_THAT(noDisplay.Err(), testing::MatchesRegex("purrloop: no display[^\n]*\n"));
}

TEST(Program, AHangupOrAnInterruptQuitsAsTheCloseButtonDoes) {
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    const TempFolder folder;
    // No --data-dir is given, so the program uses its own folder inside XDG_DATA_HOME.
    const std::string data = folder / "purrloop";
    Process game({Program(), "--size", "270x480"},
                 {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + folder.path});
    // A program that ended early also stops the wait, so that its error output is shown rather
    // than a bare timeout. The other waits for a start do the same.
    ASSERT_TRUE(Eventually([&] { return Files::Exists(data + "/settings.json") || game.HasEnded(); })) << game.Err();
    ASSERT_TRUE(Eventually([&] { return Files::Exists(data + "/user_data"); })) << "a new profile is written at once";
    std::filesystem::remove(data + "/user_data");  // so that only the quit's save brings it back
    game.Send(signal);
    EXPECT_EQ(game.Wait(), 0) << game.Err();
    EXPECT_TRUE(Files::Exists(data + "/user_data"));
  }
}

// A hangup comes twice when a terminal is closed.
TEST(Program, SignalsThatComeTogetherQuitItOnceAndLoseNothing) {
  using namespace std::chrono_literals;
  // Two mixed pairs are given here, and the loop adds each signal followed by itself at both gaps,
  // which makes 2 + 3 * 2 = 8 cases. The second signal may thus come almost at once or 10 ms into
  // the quit.
  std::vector<std::tuple<int, int, std::chrono::microseconds>> cases{{SIGHUP, SIGTERM, 500us}, {SIGINT, SIGHUP, 10ms}};
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    for (const std::chrono::microseconds gap : {500us, 10'000us}) cases.emplace_back(signal, signal, gap);
  }
  for (const auto& [first, second, gap] : cases) {
    SCOPED_TRACE(fmt::format("{}, {} after {} us", strsignal(first), strsignal(second), gap.count()));
    const TempFolder folder;
    Process game({Program(), "--size", "270x480", "--data-dir", folder.path}, kOffscreen);
    ASSERT_TRUE(Eventually([&] { return Files::Exists(folder / "settings.json") || game.HasEnded(); })) << game.Err();
    ASSERT_TRUE(Eventually([&] { return Files::Exists(folder / "user_data"); }));
    std::filesystem::remove(folder / "user_data");  // so that only the quit's save brings it back
    game.Send(first);
    // Spins rather than sleeps, because a sleep may last well beyond 500 us and the second signal
    // would then miss the moment meant for it.
    for (const auto end = std::chrono::steady_clock::now() + gap; std::chrono::steady_clock::now() < end;) {
    }
    game.Send(second);
    // The second signal must not end the process by its default action, which would show here as
    // something other than 0.
    EXPECT_EQ(game.Wait(), 0) << game.Err();
    EXPECT_TRUE(Files::Exists(folder / "user_data"));
    EXPECT_TRUE(Files::Exists(folder / "settings.json"));
  }
}

TEST(Program, RunsOneCopyForEachDataFolderAndHandsItTheLinksOfTheNext) {
  const TempFolder folder;
  const std::vector<std::string> game{Program(), "--size", "270x480", "--data-dir", folder.path};
  // settings.json is the sign of a start, so it must not be there beforehand. HasEnded is asked
  // again at the end, since a copy may have written the file and then stopped.
  const auto started = [&](Process& copy) {
    return Eventually([&] { return Files::Exists(folder / "settings.json") || copy.HasEnded(); }) && !copy.HasEnded();
  };
  {
    Process killed(game, kOffscreen);
    ASSERT_TRUE(started(killed)) << killed.Err();
    // SIGKILL cannot be handled, so this copy gets no chance to clean up its lock and socket.
    killed.Send(SIGKILL);
    killed.Wait();
  }
  std::filesystem::remove(folder / "settings.json");  // so that the next start shows

  Process running(game, kOffscreen);
  ASSERT_TRUE(started(running)) << running.Err() << "despite the lock and the socket that a killed copy left";
  const std::string refusal = "the game is already running with the data folder " + folder.path + "\n";
  Process second(game, kOffscreen);
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_EQ(second.Err(), "purrloop: " + refusal);
  // The playtest tool respects the same lock. Its empty output shows that it refused before it
  // answered any of the commands on its input.
  Process playtest({BuildFolder() + "/playtest", "--data-dir", folder.path}, {}, "step 1\nquit\n");
  EXPECT_EQ(playtest.Wait(), 1);
  EXPECT_EQ(playtest.Err(), "playtest: " + refusal);
  EXPECT_EQ(playtest.Out(), "");

  std::vector<std::string> withLink = game;
  withLink.emplace_back("purrloop://open?gift");
  // With a link, a second copy is no error: it hands the link over, says nothing and ends with 0.
  Process linked(withLink, kOffscreen);
  EXPECT_EQ(linked.Wait(), 0) << linked.Err();
  EXPECT_EQ(linked.Err(), "");
  // The running copy logs the link in its own time, so the file is read again until the text turns
  // up. value_or covers a log that does not exist yet.
  const auto logged = [&](const std::string& text) {
    return Eventually(
        [&] { return Files::Read(folder / "analytics.jsonl").value_or("").find(text) != std::string::npos; });
  };
  EXPECT_TRUE(logged(R"("deeplink_open","parameters":{"id":"gift"})"));
  EXPECT_EQ(running.Close(), 0) << running.Err();
  EXPECT_TRUE(Files::Exists(folder / "user_data"));

  // The earlier copy has closed, so this one becomes the running game and opens its link itself.
  withLink.back() = "purrloop://open?again";
  Process next(withLink, kOffscreen);
  EXPECT_TRUE(logged(R"({"id":"again"})")) << "the lock goes with the copy that held it";
  EXPECT_EQ(next.Close(), 0) << next.Err();
}

// A copy with a link waits for the running one to take it, but not past an interrupt, and says when it was not taken.
TEST(Program, ACopyThatHandsOverALinkHearsAnInterruptAndTellsALinkThatNobodyTook) {
  for (const bool interrupted : {true, false}) {
    SCOPED_TRACE(interrupted ? "interrupted" : "left to wait");
    // A lock that something else holds, and a socket that never reads.
    const TempFolder folder;
    const DeafHolder holder(folder.path);
    Process second({Program(), "--data-dir", folder.path, "purrloop://open?gift"}, kOffscreen);
    // Waits until the link has been sent, so that the interrupt arrives while the copy is waiting
    // for an answer and not while it is starting.
    ASSERT_TRUE(Eventually([&] { return holder.HasALink(); }));
    if (interrupted) second.Send(SIGINT);
    // Both ways end with 1, and only the message tells them apart.
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Err(),
                HasSubstr(interrupted ? "stopped before the game running with" : "did not take the link"));
  }
}

Process Offscreen(const std::string& data) {
  return Process({Program(), "--size", "270x480", "--data-dir", data}, kOffscreen);
}

// Of a damaged profile the game keeps what it could read, and writes that at once: a crash loses none of it.
TEST(Program, WritesAProfileThatWasSetAsideAtOnce) {
  const TempFolder data;
  {
    // The block ends this TestApp before the program starts on the same folder. The JSON is well
    // formed but has two values of the wrong type: Level is a string, and one favourite is "x".
    const TestApp before({.dataFolder = data.path});
    ASSERT_FALSE(HLGameConfig::SaveSetting().Save("user_data", kSaveKey,
                                                  R"({"Coin": 777, "Level": "2", "ListSongFavorited": [3, "x", 4]})"));
  }
  Process game = Offscreen(data.path);
  // Both files are needed: the profile as rescued, and the damaged one under its new name.
  const auto written = [&] {
    return Files::Exists(data / "user_data") && Files::Exists(data / "user_data.unreadable");
  };
  ASSERT_TRUE(Eventually([&] { return written() || game.HasEnded(); })) << game.Err();
  // Killed on purpose, so that no save at quitting can be what wrote the profile.
  game.Send(SIGKILL);
  // -1 is what Wait gives for a process that a signal ended.
  EXPECT_EQ(game.Wait(), -1);
  const TestApp after({.dataFolder = data.path});
  const auto profile = FromJson<UserDataModel>(HLGameConfig::SaveSetting().Load("user_data", kSaveKey).value_or(""));
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->Coin, 777);
  // The unreadable "2" gives way to 1 instead of being converted. In the list only "x" is dropped,
  // so 3 and 4 stay.
  EXPECT_EQ(profile->Level, 1);
  EXPECT_THAT(profile->ListSongFavorited, testing::ElementsAre(3, 4));
  EXPECT_TRUE(Files::Exists(data / "user_data.unreadable"));
}

TEST(Program, WritesNothingThroughALinkPlantedInItsDataFolder) {
  const TempFolder folder;
  // Three of the names are the temporary files of the saves, and the fourth is the log. Each
  // becomes a link to a file outside the data folder, which a plain open for writing would follow
  // and overwrite.
  const std::string data = folder / "data",
                    names[] = {"settings.json.tmp", "user_data.tmp", "RemoteConfigData.tmp", "analytics.jsonl"};
  std::filesystem::create_directory(data);
  for (const std::string& name : names) {
    ASSERT_FALSE(Files::Write(folder / name, "the player's own file"));
    std::filesystem::create_symlink(folder / name, data + "/" + name);
  }
  const char* saved[] = {"settings.json", "user_data", "RemoteConfigData"};
  Process game = Offscreen(data);
  // Waits for all three saves, so that each of the planted temporary names has had its turn.
  ASSERT_TRUE(Eventually([&] {
    return std::ranges::all_of(saved, [&](const char* name) { return Files::Exists(data + "/" + name); }) ||
           game.HasEnded();
  })) << game.Err();
  EXPECT_EQ(game.Close(), 0) << game.Err();
  for (const std::string& name : names) EXPECT_EQ(Files::Read(folder / name), "the player's own file") << name;
  for (const char* name : saved) {
    // symlink_status looks at the entry itself, whereas status would follow a link and report the
    // file behind it as regular.
    EXPECT_EQ(std::filesystem::symlink_status(data + "/" + name).type(), std::filesystem::file_type::regular) << name;
  }
  // The links must not stop the saves either.
  EXPECT_THAT(game.Err(), testing::Not(HasSubstr("cannot save")));
}

// A pixel of the screen file that Xvfb keeps, as 0xRRGGBB.
std::uint32_t PixelAt(const std::string& screenFile, Int2 place) {
  // value() throws if the screen file cannot be read, and at() throws if a place lies outside it.
  const std::string dump = Files::Read(screenFile).value();
  const auto byte = [&](std::size_t at) -> std::uint32_t { return static_cast<unsigned char>(dump.at(at)); };
  // The header of an XWD dump holds 32-bit numbers with the highest byte first, whatever the byte
  // order of the machine.
  const auto field = [&](std::size_t at) {
    return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
  };
  // The three fields are the header's length, the bytes in a row and the number of palette entries
  // of 12 bytes each. The pixels begin after the header and the palette.
  const std::size_t headerSize = field(0), rowSize = field(48), paletteSize = field(76) * 12;
  // A pixel takes 4 bytes. With rows of 1440 bytes, the place (10, 2) lies 2 * 1440 + 4 * 10 =
  // 2920 bytes into the pixels.
  const std::size_t at = headerSize + paletteSize + rowSize * place.y + 4 * place.x;
  // The bytes are stored as blue, green, red, so FF E4 F1 in the file becomes 0xF1E4FF.
  return byte(at + 2) << 16 | byte(at + 1) << 8 | byte(at);
}

TEST(Program, StoresASettingThatIsSwitchedWithTheMouse) {
  Int2 settings, musicRow, musicSwitch;
  {
    // A run inside the test, at the size of the real window, finds out where to click. The real
    // program can only be reached with the mouse and seen through its pixels, so both sizes must
    // stay equal.
    Player rehearsal({.size = {360, 640}});
    rehearsal.ReachHome();
    settings = rehearsal.CenterOf(rehearsal.Get("Settings"));
    rehearsal.Tap("Settings");
    musicRow = rehearsal.CenterOf(rehearsal.Get("Music/Plate")) + Vec2(0, 22);  // below its label
    musicSwitch = rehearsal.CenterOf(rehearsal.Get("Music/Switch"));
  }

  // The window fills this screen, so that places in both are the same.
  const TempFolder folder;
  // -displayfd 1 makes Xvfb pick a free display and print its number once it is ready. -fbdir
  // keeps the screen in a file that PixelAt can read, and -noreset keeps the server from resetting
  // when its last client leaves, as each xdotool does.
  Process server(
      {"Xvfb", "-displayfd", "1", "-screen", "0", "360x640x24", "-fbdir", folder.path, "-nolisten", "tcp", "-noreset"},
      {});
  // The newline shows that the number has been written in full.
  ASSERT_TRUE(Eventually([&] { return server.Out().ends_with('\n') || server.HasEnded(); }));
  ASSERT_FALSE(server.HasEnded()) << server.Err();
  // stoi stops at the newline, so "99\n" becomes DISPLAY=:99.
  const std::string display = "DISPLAY=:" + std::to_string(std::stoi(server.Out()));
  const auto click = [&](Int2 place) {
    Process tool({"xdotool", "mousemove", std::to_string(place.x), std::to_string(place.y), "click", "1"}, {display});
    EXPECT_EQ(tool.Wait(), 0) << tool.Err();
  };

  Process game({Program(), "--size", "360x640"}, {display, "XDG_DATA_HOME=" + folder.path, "SDL_AUDIODRIVER=dummy"});
  const auto pixel = [&](Int2 place) { return PixelAt(folder / "Xvfb_screen0", place); };
  // That click does nothing on the splash screen, nor once the popup is open.
  ASSERT_TRUE(Eventually([&] {
    // Repeated because nothing tells from outside when the menu is ready. The plate's colour at
    // musicRow shows that the popup has opened.
    click(settings);
    return pixel(musicRow) == 0xF1E4FF || game.HasEnded();
  }));
  ASSERT_FALSE(game.HasEnded()) << game.Err();
  // Clicked only once, since a second click would switch the music back on.
  click(musicSwitch);
  // The offset keeps the sample beside the centre of the switch, where the click was made.
  EXPECT_TRUE(Eventually([&] { return pixel(musicSwitch + Int2(8, -10)) == 0x9C8FC2; })) << "the switch turns grey";
  EXPECT_EQ(game.Close(), 0) << game.Err();

  // Opened only after the game has closed, on the folder it made inside XDG_DATA_HOME.
  const TestApp next({.dataFolder = folder / "purrloop"});
  // The fallback is 1, so a 0 can only come from the stored setting.
  EXPECT_EQ(Prefs::GetInt("music_status", 1), 0);
}

}  // namespace
