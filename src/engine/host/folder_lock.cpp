#include "engine/host/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/host/platform.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr const char *kLockName = "running.lock", *kSocketName = "running.socket";
constexpr int kMostLinksAtOnce = 16;  // the rest wait for the next call
constexpr auto kListenerWait = 5s;    // for a copy that has only just taken the folder
constexpr auto kListenerPoll = 20ms;

// Through the folder's descriptor, since a socket's address holds at most 107 bytes.
sockaddr_un SocketAddress(int folder) {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  fmt::format_to_n(address.sun_path, sizeof address.sun_path - 1, "/proc/self/fd/{}/{}", folder, kSocketName);
  return address;
}

void Close(int& descriptor) {
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
}

// Descriptors that came along with a message are not wanted; the sender's credentials are.
std::optional<ucred> ReadControl(msghdr& message) {
  std::optional<ucred> sender;
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level != SOL_SOCKET) continue;
    if (header->cmsg_type == SCM_CREDENTIALS && header->cmsg_len == CMSG_LEN(sizeof(ucred))) {
      sender.emplace();
      std::memcpy(&*sender, CMSG_DATA(header), sizeof(ucred));
    } else if (header->cmsg_type == SCM_RIGHTS) {
      const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
      for (std::size_t i = 0; i < count; ++i) {
        int descriptor = -1;
        std::memcpy(&descriptor, CMSG_DATA(header) + i * sizeof(int), sizeof(int));
        close(descriptor);
      }
    }
  }
  return sender;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : m_path(folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  m_folder = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (m_folder < 0) return;
  m_lock = openat(m_folder, kLockName, O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (m_lock < 0) return;
  if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
    m_held = errno != EWOULDBLOCK;
    if (m_held) Close(m_lock);  // a file system without locks
    return;
  }
  Listen();
}

FolderLock::~FolderLock() {
  if (m_socket >= 0) {
    Close(m_socket);
    unlinkat(m_folder, kSocketName, 0);  // while the lock still keeps the next copy from binding its own
  }
  Close(m_lock);
  Close(m_folder);
}

void FolderLock::Listen() {
  unlinkat(m_folder, kSocketName, 0);  // left by a copy that was killed
  m_socket = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  const sockaddr_un address = SocketAddress(m_folder);
  if (m_socket < 0 || setsockopt(m_socket, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0 ||
      bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    Close(m_socket);
    return;
  }
  fchmodat(m_folder, kSocketName, 0600, 0);
}

void FolderLock::HandOver(const std::string& link) const {
  const std::string running = "the game is already running with the data folder " + m_path;
  if (link.empty()) throw std::runtime_error(running);
  if (!IsAppLink(link)) throw std::invalid_argument("not a link: " + link);
  const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const sockaddr_un address = SocketAddress(m_folder);
  // Only to a socket of this user, so that no one else hears the link.
  const auto send = [&] {
    struct stat file {};
    return fstatat(m_folder, kSocketName, &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(file.st_mode) &&
           file.st_uid == geteuid() &&
           sendto(sender, link.data(), link.size(), MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&address),
                  sizeof address) == static_cast<ssize_t>(link.size());
  };
  bool sent = false;
  for (const auto end = std::chrono::steady_clock::now() + kListenerWait;
       sender >= 0 && !(sent = send()) && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(kListenerPoll);
  }
  if (sender >= 0) close(sender);
  if (!sent) throw std::runtime_error(running + ", and it did not take the link");
}

std::vector<std::string> FolderLock::TakeLinks() const {
  std::vector<std::string> links;
  for (int i = 0; m_socket >= 0 && i < kMostLinksAtOnce; ++i) {
    std::array<char, kMaxLinkBytes> bytes;
    iovec part{.iov_base = bytes.data(), .iov_len = bytes.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred)) + CMSG_SPACE(4 * sizeof(int))];
    msghdr message{.msg_iov = &part, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
    const ssize_t size = recvmsg(m_socket, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (size < 0 && errno == EINTR) continue;
    if (size < 0) break;
    const std::optional<ucred> sender = ReadControl(message);
    std::string link(bytes.data(), static_cast<std::size_t>(size));
    if (sender && sender->uid == getuid() && !(message.msg_flags & MSG_TRUNC) && IsAppLink(link)) {
      links.push_back(std::move(link));
    }
  }
  return links;
}

}  // namespace engine
