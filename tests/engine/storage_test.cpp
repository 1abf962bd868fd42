/*
 * Checks that what the game saves survives failures: writes cut off at any step, full files,
 * damaged or oversized content, odd paths and wrong values. Files works on plain paths; DataFolder
 * adds names inside one folder and background work that a later call on the same file waits for;
 * Prefs and SaveStore keep their data through it. The JSON, record and term tests cover how text
 * is read back, where a bad value must not spoil its neighbours. In the write and remove calls a
 * returned value is an error, so ASSERT_FALSE means success.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <future>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/record_json.h"
#include "engine/storage/save_store.h"
#include "engine/storage/terms.h"
#include "support/player.h"

namespace support {
namespace {

using enum Files::WriteStep;

TEST(Files, AWriteThatFailsOrIsKilledLeavesTheOldOrTheNew) {
  for (const auto step : {Create, Write, Sync, Rename, SyncFolder}) {
    const TempFolder folder;
    // Syncing the folder comes after the rename, so by then the new file is in place. A failure
    // there is not reported as an error either.
    const std::string path = folder / "save", expected = step == SyncFolder ? "new" : "old";
    ASSERT_FALSE(Files::Write(path, "old"));
    // The hook is asked before each step, and false makes that step fail.
    const auto error = Files::Write(path, "new", [&](auto next) { return next != step; });
    EXPECT_EQ(error.has_value(), expected == "old");
    EXPECT_EQ(Files::Read(path), expected);
    // One entry means that the failed write has left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);

    ASSERT_FALSE(Files::Write(path, "old"));
    // raise does not return from SIGKILL, so the write stops dead before this step. EXPECT_EXIT
    // runs it in a child process, and the parent then reads what the child left on the disk.
    const auto dieAtStep = [&](auto next) { return next != step || raise(SIGKILL); };
    EXPECT_EXIT((void)Files::Write(path, "new", dieAtStep), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Files::Read(path), expected);
  }
}

TEST(Files, AnAppendThatFailsPartWayLeavesNothingOfItself) {
  const TempFolder folder;
  const std::string path = folder / "log";
  ASSERT_FALSE(Files::Append(path, "first\n"));
  // The file may not grow past 10 bytes, so the second line goes in by half before its write fails.
  const auto appendPastTheLimit = [&] {
    // By default this signal would kill the process at the limit; ignored, the write fails with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{10, 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool failed = Files::Append(path, "second\n").has_value();
    // "first\n" takes 6 of the 10 bytes, so 4 bytes of "second\n" go in. "ok\n" fits, at 9 bytes
    // in all, only if those 4 were taken back. The limit is set in the child and ends with it.
    std::_Exit(failed && !Files::Append(path, "ok\n") ? 0 : 1);
  };
  EXPECT_EXIT(appendPastTheLimit(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(Files::Read(path), "first\nok\n");
}

// Whether `call` returns only after work on the disk that is held up until it is back: work named `held`, or naming no
// file when that is empty. Where the call ought to wait the work lets itself go after 50 ms, else after 10 s.
bool WaitsForHeldWork(const std::string& held, bool ought, const Action& call) {
  std::atomic<bool> done = false;
  std::promise<void> release;
  // Shared, because a plain future would make the lambda impossible to copy. The time limit is
  // needed when the call does wait: the release below comes after the call, so each would
  // otherwise wait for the other.
  auto work = [&, released = release.get_future().share(), hold = std::chrono::milliseconds(ought ? 50 : 10'000)] {
    released.wait_for(hold);
    done = true;
  };
  held.empty() ? DataFolder::RunInBackground(work) : DataFolder::RunInBackground(held, work);
  call();
  // Read before the release, or the work could finish in between and look as if it had been waited
  // for.
  const bool waited = done;
  release.set_value();
  // The work refers to `done` on this stack, so it has to be over before the function returns.
  DataFolder::FinishWrites();
  return waited;
}

TEST(DataFolder, AReadWaitsOnlyForTheWorkOnItsFile) {
  const TempFolder folder;
  const TestApp app({.dataFolder = folder.path});
  Platform::Get().isRealTime = true;
  // "Music//song.ogg" is the same file as "Music/song.ogg". Work on "log" also holds up "log.old",
  // but not the other way round, and work that names no file holds up all.
  const struct {
    std::string held, file;
    bool waits;
  } cases[] = {{"save", "save", true},   {"save", "Music/song.ogg", false}, {"Music//song.ogg", "Music/song.ogg", true},
               {"log", "log.old", true}, {"log.old", "log", false},         {"", "Music/song.ogg", true}};
  for (const auto& [held, file, waits] : cases) {
    SCOPED_TRACE(held + " held, " + file);
    // Written anew for each case, as the last call of the case before removed its file.
    ASSERT_FALSE(DataFolder::Write(file, "bytes"));
    std::optional<std::string> read, writeError;
    bool exists = false;
    EXPECT_EQ(WaitsForHeldWork(held, waits, [&] { read = DataFolder::Read(file); }), waits) << "read";
    EXPECT_EQ(WaitsForHeldWork(held, waits, [&] { exists = DataFolder::Exists(file); }), waits) << "exists";
    EXPECT_EQ(WaitsForHeldWork(held, waits, [&] { writeError = DataFolder::Write(file, "new"); }), waits) << "write";
    EXPECT_EQ(WaitsForHeldWork(held, waits, [&] { DataFolder::Remove(file); }), waits) << "remove";
    EXPECT_EQ(read, "bytes");
    EXPECT_TRUE(exists);
    EXPECT_FALSE(writeError);
    EXPECT_FALSE(DataFolder::Exists(file));
  }
  // What was asked for before is what a read finds.
  DataFolder::WriteInBackground("save", "first", DataFolder::Keeps::Progress);
  DataFolder::WriteInBackground("Music/song.ogg", "other", DataFolder::Keeps::Download);
  // The change is queued behind the first write, so it gets "first" and not what the disk held
  // when it was asked for.
  DataFolder::ChangeInBackground(
      "save", [](std::string_view bytes) { return std::string(bytes) + " second"; }, DataFolder::Keeps::Progress);
  EXPECT_EQ(DataFolder::Read("save"), "first second");
  EXPECT_EQ(DataFolder::Read("Music/song.ogg"), "other");
}

// What someone else put in the way: a write replaces it, an append refuses it, and neither writes through it.
TEST(Files, NeitherWritesThroughALinkNorIntoAPipe) {
  const TempFolder folder;
  const std::string outside = folder / "outside", pipe = folder / "pipe";
  ASSERT_FALSE(Files::Write(outside, "kept"));
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // The link stands once at the file itself and once at the name of the temporary file that a
  // write goes through.
  for (const char* name : {"save", "save.tmp"}) {
    std::filesystem::create_symlink(outside, folder / name);
    EXPECT_FALSE(Files::Write(folder / "save", "new")) << name;
    // symlink_status does not follow links, so this tells a replaced link from one that was
    // written through.
    EXPECT_EQ(std::filesystem::symlink_status(folder / "save").type(), std::filesystem::file_type::regular) << name;
    EXPECT_EQ(Files::Read(folder / "save"), "new") << name;
    std::filesystem::remove(folder / "save");
  }
  std::filesystem::create_symlink(outside, folder / "log");
  EXPECT_TRUE(Files::Append(folder / "log", "line\n"));
  EXPECT_TRUE(Files::Append(pipe, "line\n")) << "without a reader it would wait for ever";
  EXPECT_EQ(Files::Read(outside), "kept");
}

TEST(DataFolder, AFailedWriteIsToldOnceAFile) {
  const TempFolder outer;
  ASSERT_FALSE(Files::Write(outer / "file", ""));
  // Lies under a regular file, so every write fails with "Not a directory".
  const std::string data = outer / "file/data";
  testing::internal::CaptureStderr();
  {
    TestApp app({.dataFolder = data});
    EXPECT_FALSE(DataFolder::FirstFailure());
    // Both files fail in both rounds, yet each is reported once. The settings are saved in the
    // frame, before the save is asked for, so theirs is the first failure.
    for (int value : {1, 2}) {
      Prefs::SetInt("value", value);
      app.Frame();
      SaveStore("password").SaveInBackground("save", "key", "value", DataFolder::Keeps::Progress);
    }
    DataFolder::FinishWrites();
    const auto failure = DataFolder::FirstFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, data + "/settings.json");
    EXPECT_EQ(failure->reason, "Not a directory");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot save " + data + "/settings.json: Not a directory\n" +
                                                        "error: cannot save " + data + "/save: Not a directory\n");
  // A new app starts without the failure of the one before.
  const TestApp next({.dataFolder = data});
  EXPECT_FALSE(DataFolder::FirstFailure());
}

TEST(DataFolder, NoNameLeadsOutside) {
  const TempFolder outer;
  ASSERT_FALSE(Files::Write(outer / "secret", "x"));
  const TestApp app({.dataFolder = outer / "data"});
  // Two dots inside a name are fine; what is refused is a part of the path that is ".." as a
  // whole.
  ASSERT_FALSE(DataFolder::Write("Music/a..b", "fine"));
  // The last name is built with its length, 3, to keep the zero byte in it. A C call would stop
  // there and use the file "a".
  for (const std::string& name : {std::string("../secret"), std::string("Music/../../secret"), outer / "secret",
                                  std::string(), std::string("a\0b", 3)}) {
    EXPECT_FALSE(DataFolder::Read(name)) << name;
    EXPECT_TRUE(DataFolder::Write(name, "y")) << name;
    EXPECT_FALSE(Resources::Bytes(name)) << name;
  }
  EXPECT_EQ(Files::Read(outer / "secret"), "x");
}

TEST(SaveStore, ADamagedFileIsNeverData) {
  const TestApp app;
  const SaveStore store("password");
  ASSERT_FALSE(store.Save("file", "a", "a plain secret"));
  // Adds a second key to the same file; the loads below find both.
  store.SaveInBackground("file", "b", "second", DataFolder::Keeps::Progress);
  EXPECT_EQ(store.Load("file", "a"), "a plain secret");
  EXPECT_EQ(store.Load("file", "b"), "second");
  EXPECT_FALSE(store.Load("file", "c"));
  EXPECT_FALSE(SaveStore("another").Load("file", "a"));

  const std::string bytes = *DataFolder::Read("file");
  EXPECT_THAT(bytes, testing::Not(testing::HasSubstr("secret")));
  // Flips one bit in each byte in turn, and cuts the bytes to every shorter length from 0 up.
  // ValueIn works on bytes in memory, so the file is left alone.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string altered = bytes;
    altered[i] ^= 1;
    EXPECT_FALSE(store.ValueIn(altered, "a")) << i;
    EXPECT_FALSE(store.ValueIn(bytes.substr(0, i), "a")) << i;
  }
}

TEST(Prefs, SurviveAQuitAndADamagedFileIsSetAside) {
  const TempFolder folder;
  {
    const TestApp app({.dataFolder = folder.path});
    Prefs::SetInt("number", -3);
    Prefs::SetString("text", "hello");
  }
  {
    const TestApp app({.dataFolder = folder.path});
    EXPECT_EQ(Prefs::GetInt("number"), -3);
    EXPECT_EQ(Prefs::GetString("text"), "hello");
    // A value of another type counts as missing, so the default is returned.
    EXPECT_EQ(Prefs::GetInt("text", 7), 7);
  }
  // Well-formed JSON, but its padding alone is 1 MiB, so it is refused for its size.
  const std::string tooLong = R"({"number": -3, "pad": ")" + std::string(1 << 20, 'x') + R"("})";
  for (const std::string& damaged : {std::string("{\"number\": -"), tooLong}) {
    ASSERT_FALSE(Files::Write(folder / "settings.json", damaged));
    testing::internal::CaptureStderr();
    const TestApp app({.dataFolder = folder.path});
    EXPECT_EQ(Prefs::GetInt("number", 7), 7);
    EXPECT_EQ(Files::Read(folder / "settings.json.unreadable"), damaged);
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "error: " + folder / "settings.json cannot be read, and is kept as " + folder / "settings.json.unreadable\n");
    // Removed so that the next case has to set its own file aside.
    std::filesystem::remove(folder / "settings.json.unreadable");
  }
}

TEST(Files, AFileLargerThanItsLimitIsNotRead) {
  const TempFolder folder;
  ASSERT_FALSE(Files::Write(folder / "file", "12345"));
  // The limit itself is allowed: 5 bytes at a limit of 5.
  EXPECT_EQ(Files::Read(folder / "file", 5), "12345");
  EXPECT_FALSE(Files::Read(folder / "file", 4));
}

TEST(Json, KeepsItsKeysInTheOrderTheyCame) {
  std::string text = "{";
  // 37 and 100 have no common factor, so each key from k0 to k99 comes once, out of order: k0,
  // k37, k74, k11 and so on.
  for (int i = 0; i < 100; ++i) text += fmt::format("{}\"k{}\":{}", i ? "," : "", i * 37 % 100, i);
  text += "}";
  Json json = ParseJson(text);
  EXPECT_EQ(DumpJson(json), text);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(json.at(fmt::format("k{}", i * 37 % 100)), i);

  // An erased key that is set again goes to the end. With k0 gone as well, the third key, k74 with
  // the value 2, is now the first.
  json.erase("k37");
  json["k37"] = "last";
  json.erase("k0");
  EXPECT_FALSE(json.contains("k0"));
  EXPECT_EQ(json.at("k74"), 2);
  EXPECT_EQ(json.begin().key(), "k74");
  EXPECT_EQ(std::prev(json.end()).value(), "last");
  EXPECT_EQ(json.size(), 99u);
  EXPECT_EQ(DumpJson(ParseJson(R"({"b": 1, "a": 2, "b": 3})")), R"({"b":3,"a":2})")
      << "the last value, the first place";
}

TEST(Json, ANumberBeyondADoubleSpoilsOnlyItsOwnValue) {
  const Json json = ParseJson(R"({"big": 1e400, "negative": -1e400, "long": 1)" + std::string(400, '0') +
                              R"(, "tiny": 1e-400, "text": "1e400", "fine": 2})");
  ASSERT_TRUE(json.is_object());
  for (const char* key : {"big", "negative", "long"}) {
    double number = 5;
    std::string text;
    std::vector<int> list;
    // A number too large for a double reads as nothing at all, not as infinity, its text or an
    // empty list.
    EXPECT_FALSE(ReadValue(json[key], number) || ReadValue(json[key], text) || ReadValue(json[key], list)) << key;
  }
  // Too small is no error: it is rounded to zero.
  EXPECT_EQ(json["tiny"], 0.0);
  EXPECT_EQ(json["text"], "1e400");
  EXPECT_EQ(json["fine"], 2);
  // Not well formed, so the whole text is refused: a leading zero, a minus after the exponent, a
  // missing brace and a stray "e".
  for (const char* text : {R"({"a": 01e400})", R"({"a": 1e400-5})", R"({"a": 1e400)", "-1e400e"}) {
    EXPECT_TRUE(ParseJson(text).is_discarded()) << text;
  }
}

struct Inner {
  enum class Kind { A, B } kind = Kind::B;
  RECORD_FIELDS(kind)
};
struct Sample {
  int zebra = -1;
  float rate = 0.1f;
  std::vector<Inner> list;
  RECORD_FIELDS(zebra, rate, list)
};

TEST(Records, KeepTheirOrderAndDefaultsAndRefuseWrongValues) {
  // The missing "zebra" and the null "rate" keep their defaults, "extra" is ignored, and the
  // fields come out in the order of RECORD_FIELDS. The empty item takes Kind::B, written as 1.
  EXPECT_EQ(ToJson(FromJson<Sample>(R"({"list": [{}, {"kind": 0}], "extra": 1, "rate": null})").value()),
            R"({"zebra":-1,"rate":0.1,"list":[{"kind":1},{"kind":0}]})");
  // Nested 100000 deep in a field that nobody reads: it has to be refused without using up the
  // stack.
  const std::string deep = R"({"extra":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // 3000000000 is more than an int holds (2147483647), 1e39 more than a float (about 3.4e38), and
  // 1e999 more than a double.
  for (const std::string text : {"", "[]", R"({"zebra": "1"})", R"({"zebra": 1.5})", R"({"zebra": 3000000000})",
                                 R"({"rate": 1e39})", R"({"rate": 1e999})", R"({"list": [1]})", deep.c_str()}) {
    EXPECT_FALSE(FromJson<Sample>(text)) << text.substr(0, 40);
  }
  Sample sample;
  // False tells that something was wrong, but the values that could be read are in `sample` all
  // the same.
  EXPECT_FALSE(ReadFields(ParseJson(R"({"zebra": 4, "rate": 1e400, "list": [{"kind": 0}, 1]})"), sample));
  EXPECT_EQ(ToJson(sample), R"({"zebra":4,"rate":0.1,"list":[{"kind":0}]})")
      << "only the wrong values are left out: a field keeps its own, and a list the items that read";
}

TEST(Terms, FallBackToEnglish) {
  const TestApp app;
  Resources::Override("Terms.json", R"({"en": {"ON": "On", "OFF": "Off"}, "fr": {"ON": "Oui"}})");
  Platform::Get().language = "fr";
  EXPECT_EQ(Terms::Get("ON"), "Oui");
  // French has no "OFF", so the English text is used, as it is for the unknown language below. A
  // term in neither gives an empty string.
  EXPECT_EQ(Terms::Get("OFF"), "Off");
  EXPECT_EQ(Terms::Get("ON", "xx"), "On");
  EXPECT_EQ(Terms::Get("NOTHING"), "");
}

}  // namespace
}  // namespace support
