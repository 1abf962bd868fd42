/*
 * Drives FolderLock with real locks and sockets in temporary folders, several locks in one process
 * standing for several copies of the game. The first lock built for a folder holds it; a later one
 * calls HandOver, and the holder takes the link with TakeLinks on a Listener's thread. HandOver
 * returns true when the link was taken, false when the holder went and the caller now holds the
 * folder, and throws when neither comes about. A Listener refers to its lock, so it has to end
 * before that lock does.
 */
#include "engine/host/folder_lock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <sys/file.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/host/platform.h"
#include "support/deaf_holder.h"
#include "support/folders.h"

namespace support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::chrono_literals;

// Deeper than a socket's address can name.
std::string DeepFolder(const TempFolder& root) { return root / (std::string(60, 'a') + "/" + std::string(60, 'b')); }

// As a program that is not this game might send it.
void SendRaw(const std::string& folder, const std::string& bytes) {
  // Linux gives sun_path 108 bytes and DeepFolder alone adds 121 characters, so the socket is
  // named through an open descriptor: /proc/self/fd/N stays short at any depth. The descriptor has
  // to stay open until sendto returns.
  const int directory = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/running.socket", directory);
  const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  // A datagram goes whole or not at all, and an empty one is sent too, with 0 as its count.
  EXPECT_EQ(sendto(sender, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address),
            static_cast<ssize_t>(bytes.size()));
  close(sender);
  close(directory);
}

// Takes the links that come to `lock` on a thread of its own, as the running game does each frame.
class Listener {
 public:
  explicit Listener(FolderLock& lock)
      : m_thread([this, &lock](std::stop_token stop) {
          for (; !stop.stop_requested(); std::this_thread::sleep_for(5ms)) {
            const std::vector<std::string> links = lock.TakeLinks();
            const std::scoped_lock guard(m_mutex);
            m_links.insert(m_links.end(), links.begin(), links.end());
          }
        }) {}
  // Can be called once, as a joined thread cannot be joined again. The join lets a pass in
  // progress store what it took, and after it m_links can be read without the mutex.
  std::vector<std::string> Links() {
    m_thread.request_stop();
    m_thread.join();
    return m_links;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_links;
  // Declared last, so that the mutex and the vector exist before the thread starts and are
  // destroyed after it has been joined.
  std::jthread m_thread;
};

TEST(FolderLock, OneCopyHoldsAFolderAndTheNextOnesHandItTheirLinks) {
  const TempFolder root;
  const std::string folder = DeepFolder(root);
  // Optional, so that the holder can be ended by reset() while the folder stays.
  std::optional<FolderLock> first(std::in_place, folder);
  ASSERT_TRUE(first->IsHeld());
  EXPECT_TRUE(first->TakeLinks().empty());
  {
    Listener listener(*first);
    FolderLock second(folder);
    ASSERT_FALSE(second.IsHeld());
    try {
      second.HandOver("");
      ADD_FAILURE() << "a copy without a link starts";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), "the game is already running with the data folder " + folder);
    }
    EXPECT_TRUE(second.HandOver("purrloop://open?gift"));
    // A space, no scheme, 11 bytes over the limit, and an empty message: the listener drops them
    // all and goes on to take the good link after them.
    for (const std::string& bad : std::vector<std::string>{"purrloop://open?a b", "no link",
                                                           "purrloop://" + std::string(kMaxLinkBytes, 'x'), ""}) {
      SendRaw(folder, bad);
    }
    EXPECT_TRUE(second.HandOver("purrloop://open?" + std::string(kMaxLinkBytes - 16, 'y')));
    const std::vector<std::string> links = listener.Links();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], "purrloop://open?gift");
    EXPECT_EQ(links[1].size(), kMaxLinkBytes);
  }
  EXPECT_TRUE(first->TakeLinks().empty());

  first.reset();
  FolderLock next(folder);
  EXPECT_TRUE(next.IsHeld()) << "the lock goes with its holder";
  Listener listener(next);
  EXPECT_TRUE(FolderLock(folder).HandOver("purrloop://open?again"));
  EXPECT_THAT(listener.Links(), ElementsAre("purrloop://open?again"));
}

// A link that the running copy never reads: it quits first, and the copy with the link starts in its place.
TEST(FolderLock, ACopyWhoseLinkWasNotTakenStartsWhenTheRunningOneHasGone) {
  const TempFolder root;
  std::optional<FolderLock> first(std::in_place, root.path);
  // Declared after `first`, so it is joined before `first` is destroyed. The 300 ms leave time for
  // `second` to find the folder held and to be waiting in HandOver when the holder goes.
  std::jthread quitting([&] {
    std::this_thread::sleep_for(300ms);
    first.reset();
  });
  FolderLock second(root.path);
  ASSERT_FALSE(second.IsHeld());
  // False means that nobody took the link and this copy has to act on it itself; by then it holds
  // the lock.
  EXPECT_FALSE(second.HandOver("purrloop://open?gift"));
  EXPECT_TRUE(second.IsHeld());
  Listener listener(second);
  EXPECT_TRUE(FolderLock(root.path).HandOver("purrloop://open?next")) << "it listens in its place";
  EXPECT_THAT(listener.Links(), ElementsAre("purrloop://open?next"));
}

// What may stand where the lock file or the socket should be: the game's own are made in its place, so that one copy
// still runs and the links still reach it, and nothing is written through a link.
TEST(FolderLock, WhatStandsInPlaceOfItsFilesIsSetAside) {
  const TempFolder root;
  std::ofstream(root / "target") << "the player's own file";
  // Each entry is planted before the lock is built. Opening a pipe can block until its other end
  // is opened, and a folder with something in it cannot be removed by a plain rmdir.
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> planted{
      {"running.lock", [](const std::string& path) { std::filesystem::create_directory(path); }},
      {"running.lock", [&](const std::string& path) { std::filesystem::create_symlink(root / "target", path); }},
      {"running.lock", [&](const std::string& path) { std::filesystem::create_symlink(root / "nowhere", path); }},
      {"running.lock", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"running.socket", [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); }},
  };
  for (const auto& [name, plant] : planted) {
    const TempFolder data;
    plant(data / name);
    FolderLock first(data.path);
    ASSERT_TRUE(first.IsHeld()) << name;
    EXPECT_FALSE(FolderLock(data.path).IsHeld()) << name << ": a second copy would run";
    // symlink_status looks at the link itself. The link to "nowhere" has no target, so a check
    // that follows links would not find it even after it was set aside.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(data / (name + ".unreadable")))) << name;
    Listener listener(first);
    EXPECT_TRUE(FolderLock(data.path).HandOver("purrloop://open?gift")) << name;
    EXPECT_THAT(listener.Links(), ElementsAre("purrloop://open?gift")) << name;
  }
  // Read after all the cases, so that a lock file opened through the planted link would show here
  // as a changed or emptied target.
  std::ifstream target(root / "target");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "the player's own file");
}

// A socket that takes links and never reads them, beside a lock that something else holds.
TEST(FolderLock, ALinkThatNobodyTakesIsAFailure) {
  const TempFolder data;
  const DeafHolder holder(data.path);
  FolderLock second(data.path);
  ASSERT_FALSE(second.IsHeld());
  try {
    // The holder stays, so `second` can neither hand over the link nor start in its place, and the
    // failure comes as an exception instead of a false.
    second.HandOver("purrloop://open?gift");
    ADD_FAILURE() << "a link that was not taken counts as handed over";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("it did not take the link"));
  }
}

TEST(FolderLock, AFolderThatCannotBeMadeDoesNotKeepTheGameFromStarting) {
  const TempFolder root;
  std::ofstream(root / "file") << "not a folder";
  // "file" is a regular file, so no folder can be made under it. The lock still counts as held,
  // and TakeLinks has to cope with having nothing to listen on.
  const FolderLock lock(root / "file/data");
  EXPECT_TRUE(lock.IsHeld()) << "the game plays on without saving";
  EXPECT_TRUE(lock.TakeLinks().empty());
}

TEST(FolderLock, TheGameIsOpenedOnlyWithPrintableLinks) {
  for (const char* link : {"purrloop://open?gift", "x:", "web+cat.2-a:b"}) EXPECT_TRUE(IsAppLink(link)) << link;
  // In order: empty, no colon, no scheme, a digit first, a space in the scheme, a tab, the DEL
  // character, and 11 bytes over the limit.
  for (const std::string& link :
       std::vector<std::string>{"", "purrloop", ":open", "2purrloop://open", "pur loop://open", "purrloop://open?a\tb",
                                "purrloop://\x7f", "purrloop://" + std::string(kMaxLinkBytes, 'x')}) {
    EXPECT_FALSE(IsAppLink(link)) << link;
  }
}

}  // namespace
}  // namespace support
