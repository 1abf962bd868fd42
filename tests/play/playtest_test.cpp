// The playtest program, driven through its standard input.

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "engine/audio/clip.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"
#include "shell/scene_id.h"
#include "support/player.h"
#include "support/process.h"

namespace support {
namespace {

using Harlune::SceneID::MenuHome;
using testing::HasSubstr;

// One answer for each line that was run.
std::vector<Json> Playtest(const std::string& lines, std::vector<std::string> options = {}) {
  // The program and the size go in front, so the caller's options follow them. The input ends
  // after the last line, which has to make the program leave with 0 even without a quit.
  options.insert(options.begin(), {BuildFolder() + "/playtest", "--size", "270x480"});
  Process program(options, {}, lines);
  EXPECT_EQ(program.Wait(), 0) << program.Err();
  std::vector<Json> answers;
  std::istringstream output(program.Out());
  for (std::string line; std::getline(output, line);) answers.push_back(ParseJson(line));
  return answers;
}

// The first object of a tree with that value in that field; null when there is none.
Json ObjectWith(const Json& tree, const char* field, const char* value) {
  for (const Json& object : tree.at("objects")) {
    if (object.value(field, "") == value) return object;
  }
  return nullptr;
}

// The rectangle is x, y, width and height, so {10, 20, 100, 40} is pressed at 60 40. The step
// between down and up lets the game see the press before the release.
std::string TapOn(const Json& object) {
  const std::vector<double> rect = object.at("rect");
  return fmt::format("down 0 {0} {1}\nstep 0\nmove 0 {0} {1}\nup 0\n", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
}

TEST(Playtest, PlaysTheGameByTheRectanglesOfItsTree) {
  // Answer 0 belongs to the step, answer 1 to the tree.
  const Json home = Playtest("step 3\ntree\n").at(1);
  EXPECT_EQ(home.at("scene"), MenuHome);
  EXPECT_NEAR(home.at("time").get<double>(), 3, 0.02);
  const Json button = ObjectWith(home, "name", "Pawkeys");
  EXPECT_EQ(button.at("button"), true);
  EXPECT_THAT(button.at("path").get<std::string>(), testing::EndsWith("/Pawkeys"));
  EXPECT_THAT(button.at("components").get<std::vector<std::string>>(), testing::Contains("Button"));

  const TempFolder folder;
  // The first two lines are those of the run above, for the comparison of the trees. The file name
  // with a space shows that shot takes the rest of its line as the path.
  std::vector<Json> trees =
      Playtest("step 3\ntree\n" + TapOn(button) + "step 3\ntree\nshot " + folder / "a shot.png" +
                   "\npause\nstep 0\nresume\nback\nstep 3\ntree\nquit\ntree\n",
               {"--data-dir", folder / "data", "--fps", "60", "--seed", "1", "--audio-out", folder / "sound.wav"});
  for (const Json& answer : trees) EXPECT_EQ(answer.at("ok"), true) << answer;
  // Only the answers to tree carry objects. Four are asked for, but the last comes after quit, so
  // three remain.
  std::erase_if(trees, [](const Json& answer) { return !answer.contains("objects"); });
  ASSERT_EQ(trees.size(), 3u) << "nothing is answered after quit";
  // This run also names a data folder, a frame rate, a seed and a sound file, none of which may
  // change what the tree shows.
  EXPECT_EQ(trees[0], home) << "the same input gives the same run";
  EXPECT_EQ(trees[1].at("scene"), Harlune::SceneID::PawkeysMainGame);
  EXPECT_FALSE(ObjectWith(trees[1], "text", "Ode to Joy").is_null());
  EXPECT_EQ(trees[2].at("scene"), MenuHome);
  EXPECT_FALSE(trees[2].contains("errors"));

  // The signature, then the width and the height in the header.
  const std::string shot = Files::Read(folder / "a shot.png").value();
  EXPECT_EQ(shot.substr(1, 3), "PNG");
  // Both numbers are big-endian: 0x10e is 270 and 0x1e0 is 480, the size given to the program. The
  // length 8 is passed because the bytes include zeros, at which a plain literal would end.
  EXPECT_EQ(shot.substr(16, 8), std::string("\0\0\x01\x0e\0\0\x01\xe0", 8));
  // A header of 44 bytes, then 4 bytes for each stereo frame.
  const std::string sound = Files::Read(folder / "sound.wav").value();
  EXPECT_EQ(sound.substr(8, 4), "WAVE");
  // The three steps of 3 s make 9 s of sound; the steps of 0 add next to nothing, within the
  // tolerance.
  EXPECT_NEAR(static_cast<double>(sound.size() - 44) / 4 / kSampleRate, 9, 0.1);
  // Some byte after the header must differ from zero, or the file holds nothing but silence.
  EXPECT_NE(sound.find_first_not_of('\0', 44), std::string::npos) << "the button is not heard";
  EXPECT_TRUE(Files::Read(folder / "data/user_data"));
}

TEST(Playtest, AnswersABadLineWithItsReasonAndGoesOn) {
  // The empty line is a case too: it is answered with an error instead of being skipped. Nothing
  // can be written below /dev/null, as it is not a folder.
  const std::pair<std::string, std::string> cases[] = {
      {"jump", "unknown command jump"}, {"", "missing"},     {"step soon", "wrong"},
      {"down 0 5", "missing"},          {"shot", "missing"}, {"shot /dev/null/a.png", "cannot write"},
  };
  std::string lines;
  for (const auto& [line, reason] : cases) lines += line + "\n";
  // The good line at the end proves that the program still takes commands after all the bad ones.
  const std::vector<Json> answers = Playtest(lines + "step 0\n");
  ASSERT_EQ(answers.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(answers[i].at("ok"), false) << cases[i].first;
    EXPECT_THAT(answers[i].value("error", ""), HasSubstr(cases[i].second));
  }
  EXPECT_EQ(answers.back().at("ok"), true);
}

// As when the terminal that it reads from is closed.
// The first profile is written at once, so each of these removes it before the quit, which must write it again.
TEST(Playtest, QuitsAndSavesOnAHangupWhileItWaitsForALine) {
  const TempFolder folder;
  const std::string pipe = folder / "commands";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Opening for both reading and writing does not wait for another end, as opening a fifo for
  // writing alone would on Linux. Close-on-exec keeps this end out of the child.
  const int commands = open(pipe.c_str(), O_RDWR | O_CLOEXEC);  // held open, so that the input never ends
  // exec puts the program in the place of the shell, so the signals below reach the program
  // itself.
  Process program(
      {"/bin/sh", "-c", R"(exec "$0" --data-dir "$1" < "$2")", BuildFolder() + "/playtest", folder / "data", pipe}, {});
  ASSERT_EQ(write(commands, "step 2\n", 7), 7);
  // The first answer tells that the program is running and has done its step; after that it waits
  // for a line that does not come.
  ASSERT_TRUE(Eventually([&] { return !program.Out().empty() || program.HasEnded(); })) << program.Err();
  ASSERT_TRUE(Files::Exists(folder / "data/user_data"));
  std::filesystem::remove(folder / "data/user_data");
  program.Send(SIGHUP);
  // The second signal may arrive during the quit and must not cut the saving short.
  program.Send(SIGHUP);
  EXPECT_EQ(program.Wait(), 0) << program.Err();
  EXPECT_TRUE(Files::Exists(folder / "data/user_data"));
  close(commands);
}

TEST(Playtest, QuitsAndSavesWhenWhatReadsItsAnswersIsGone) {
  const TempFolder folder;
  const std::string pipe = folder / "commands";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const int commands = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
  // The reader takes the first answer and goes.
  Process program(
      {"/bin/sh", "-c",
       R"({ "$0" --data-dir "$1" < "$2"; echo $? > "$1/../status"; } | { read line; echo "$line" > "$1/../answer"; })",
       BuildFolder() + "/playtest", folder / "data", pipe},
      {});
  ASSERT_EQ(write(commands, "step 2\n", 7), 7);
  // The answer file means that the reader has its line and is about to leave.
  ASSERT_TRUE(Eventually([&] { return Files::Exists(folder / "answer") || program.HasEnded(); })) << program.Err();
  ASSERT_TRUE(Files::Exists(folder / "data/user_data"));
  std::filesystem::remove(folder / "data/user_data");
  // The answer to this step goes to a pipe without a reader. By default that raises SIGPIPE, which
  // would kill the program, and the shell would write 141 instead of 0.
  ASSERT_EQ(write(commands, "step 1\n", 7), 7);
  EXPECT_EQ(program.Wait(), 0) << program.Err();
  EXPECT_EQ(Files::Read(folder / "status"), "0\n") << "a write to a pipe whose reader is gone does not end it";
  EXPECT_TRUE(Files::Exists(folder / "data/user_data"));
  close(commands);
}

TEST(Playtest, RefusesABadOption) {
  // A rate of 0 has to be turned down at the start, with no command given.
  Process program({BuildFolder() + "/playtest", "--fps", "0"}, {});
  EXPECT_EQ(program.Wait(), 1);
  EXPECT_THAT(program.Err(), HasSubstr("bad option --fps"));
}

}  // namespace
}  // namespace support
