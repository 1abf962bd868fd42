#include "engine/host/folder_lock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>

#include "engine/host/platform.h"
#include "support/folders.h"

namespace support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Deeper than a socket's address can name.
std::string DeepFolder(const TempFolder& root) { return root / (std::string(60, 'a') + "/" + std::string(60, 'b')); }

// As a program that is not this game might send it.
void SendRaw(const std::string& folder, const std::string& bytes) {
  const int directory = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/running.socket", directory);
  const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  EXPECT_EQ(sendto(sender, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address),
            static_cast<ssize_t>(bytes.size()));
  close(sender);
  close(directory);
}

TEST(FolderLock, OneCopyHoldsAFolderAndTheNextOnesHandItTheirLinks) {
  const TempFolder root;
  const std::string folder = DeepFolder(root);
  std::optional<FolderLock> first(std::in_place, folder);
  ASSERT_TRUE(first->IsHeld());
  EXPECT_TRUE(first->TakeLinks().empty());
  {
    const FolderLock second(folder);
    ASSERT_FALSE(second.IsHeld());
    try {
      second.HandOver("");
      ADD_FAILURE() << "a copy without a link starts";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), "the game is already running with the data folder " + folder);
    }
    second.HandOver("purrloop://open?gift");
    for (const std::string& bad : std::vector<std::string>{"purrloop://open?a b", "no link",
                                                           "purrloop://" + std::string(kMaxLinkBytes, 'x'), ""}) {
      SendRaw(folder, bad);
    }
    second.HandOver("purrloop://open?" + std::string(kMaxLinkBytes - 16, 'y'));
  }
  const std::vector<std::string> links = first->TakeLinks();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0], "purrloop://open?gift");
  EXPECT_EQ(links[1].size(), kMaxLinkBytes);
  EXPECT_TRUE(first->TakeLinks().empty());

  first.reset();
  const FolderLock next(folder);
  EXPECT_TRUE(next.IsHeld()) << "the lock goes with its holder";
  FolderLock(folder).HandOver("purrloop://open?again");
  EXPECT_THAT(next.TakeLinks(), ElementsAre("purrloop://open?again"));
}

TEST(FolderLock, AFolderThatCannotBeMadeDoesNotKeepTheGameFromStarting) {
  const TempFolder root;
  std::ofstream(root / "file") << "not a folder";
  const FolderLock lock(root / "file/data");
  EXPECT_TRUE(lock.IsHeld()) << "the game plays on without saving";
  EXPECT_TRUE(lock.TakeLinks().empty());
}

TEST(FolderLock, TheGameIsOpenedOnlyWithPrintableLinks) {
  for (const char* link : {"purrloop://open?gift", "x:", "web+cat.2-a:b"}) EXPECT_TRUE(IsAppLink(link)) << link;
  for (const std::string& link :
       std::vector<std::string>{"", "purrloop", ":open", "2purrloop://open", "pur loop://open", "purrloop://open?a\tb",
                                "purrloop://\x7f", "purrloop://" + std::string(kMaxLinkBytes, 'x')}) {
    EXPECT_FALSE(IsAppLink(link)) << link;
  }
}

}  // namespace
}  // namespace support
