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

#include "engine/base/log.h"
#include "engine/host/platform.h"
#include "engine/host/quit_signals.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr const char *kLockName = "running.lock", *kSocketName = "running.socket";
constexpr int kMostLinksAtOnce = 16;  // the rest wait for the next call
constexpr auto kListenerWait = 5s;    // for a copy that has only just taken the folder, or is busy loading
constexpr auto kListenerPoll = 20ms;
constexpr std::string_view kTaken = "taken";  // the answer to a link that was taken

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

// Errors of a folder that nothing can be written to, where the game plays on without saving and needs no lock.
bool CannotBeWritten(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

// Moves what stands at a name of ours aside, as "<name>.unreadable", numbered when that is taken, and says so.
bool SetAside(int folder, const std::string& path, const char* name) {
  std::string aside = std::string(name) + ".unreadable";
  struct stat file {};
  for (int i = 2; fstatat(folder, aside.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0; ++i)
    aside = std::string(name) + ".unreadable" + std::to_string(i);
  if (renameat(folder, name, folder, aside.c_str()) != 0) return errno == ENOENT;  // another copy moved it
  Log::Critical(fmt::format("{}/{} is not the game's own file, and is kept as {}", path, name, aside));
  return true;
}

// Opens the lock file without following a link or waiting on a pipe; anything but a plain file there is set aside.
// Sets errno when there is none.
int OpenLockFile(int folder, const std::string& path) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int lock = openat(folder, kLockName, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat file {};
    if (lock >= 0 && fstat(lock, &file) == 0 && S_ISREG(file.st_mode)) return lock;
    const int error = lock >= 0 ? EISDIR : errno;
    if (lock >= 0) close(lock);
    // A link, a folder, a pipe, a socket or a device.
    const bool isNotOurs = error == ELOOP || error == EISDIR || error == ENXIO || error == EOPNOTSUPP ||
                           error == ENODEV || error == ETXTBSY || lock >= 0;
    if (!isNotOurs || !SetAside(folder, path, kLockName)) return errno = error, -1;
  }
  return errno = EEXIST, -1;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : m_path(folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  m_folder = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (m_folder < 0) return;
  m_lock = OpenLockFile(m_folder, m_path);
  if (m_lock < 0) {
    if (CannotBeWritten(errno)) return;
    throw std::runtime_error(fmt::format("{}/{} can't be opened: {}", m_path, kLockName, std::strerror(errno)));
  }
  if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      m_held = false;
      return;
    }
    throw std::runtime_error(
        fmt::format("{}/{} can't be locked, so two copies could run: {}", m_path, kLockName, std::strerror(errno)));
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
  // Left by a copy that was killed, or put there by something else: a folder is moved aside.
  if (unlinkat(m_folder, kSocketName, 0) != 0 && (errno == EISDIR || errno == EPERM))
    SetAside(m_folder, m_path, kSocketName);
  m_socket = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  const sockaddr_un address = SocketAddress(m_folder);
  if (m_socket < 0 || setsockopt(m_socket, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0 ||
      bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (!CannotBeWritten(errno)) {
      Log::Critical(fmt::format("{}/{} can't be made, so links can't reach this copy: {}", m_path, kSocketName,
                                std::strerror(errno)));
    }
    Close(m_socket);
    return;
  }
  fchmodat(m_folder, kSocketName, 0600, 0);
}

bool FolderLock::HandOver(const std::string& link) {
  const std::string running = "the game is already running with the data folder " + m_path;
  if (link.empty()) throw std::runtime_error(running);
  if (!IsAppLink(link)) throw std::invalid_argument("not a link: " + link);
  // Bound to an address of its own, so that it hears whether the link was taken.
  const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const sa_family_t family = AF_UNIX;
  if (sender < 0 || bind(sender, reinterpret_cast<const sockaddr*>(&family), sizeof family) != 0) {
    if (sender >= 0) close(sender);
    throw std::runtime_error(running + ", and the link can't be sent: " + std::strerror(errno));
  }
  const sockaddr_un address = SocketAddress(m_folder);
  // Only to a socket of this user, so that no one else hears the link; connected, so that only it answers.
  const auto send = [&] {
    struct stat file {};
    return fstatat(m_folder, kSocketName, &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(file.st_mode) &&
           file.st_uid == geteuid() &&
           connect(sender, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           ::send(sender, link.data(), link.size(), 0) == static_cast<ssize_t>(link.size());
  };
  const auto isTaken = [&] {
    std::array<char, 16> answer;
    const ssize_t size = recv(sender, answer.data(), answer.size(), 0);
    return size == std::ssize(kTaken) && std::string_view(answer.data(), kTaken.size()) == kTaken;
  };
  bool sent = false;
  for (const auto end = std::chrono::steady_clock::now() + kListenerWait; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(kListenerPoll)) {
    if ((sent || (sent = send())) && isTaken()) {
      close(sender);
      return true;
    }
    // The copy that held the folder has gone, with the link unread: this one starts in its place.
    if (flock(m_lock, LOCK_EX | LOCK_NB) == 0) {
      close(sender);
      m_held = true;
      Listen();
      return false;
    }
    if (QuitSignalled()) break;
  }
  close(sender);
  if (QuitSignalled()) throw std::runtime_error("stopped before the game running with " + m_path + " took the link");
  throw std::runtime_error(running + ", and it did not take the link");
}

std::vector<std::string> FolderLock::TakeLinks() const {
  std::vector<std::string> links;
  for (int i = 0; m_socket >= 0 && i < kMostLinksAtOnce; ++i) {
    std::array<char, kMaxLinkBytes> bytes;
    iovec part{.iov_base = bytes.data(), .iov_len = bytes.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred)) + CMSG_SPACE(4 * sizeof(int))];
    sockaddr_un from{};
    msghdr message{.msg_name = &from,
                   .msg_namelen = sizeof from,
                   .msg_iov = &part,
                   .msg_iovlen = 1,
                   .msg_control = control,
                   .msg_controllen = sizeof control};
    const ssize_t size = recvmsg(m_socket, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (size < 0 && errno == EINTR) continue;
    if (size < 0) break;
    const std::optional<ucred> sender = ReadControl(message);
    std::string link(bytes.data(), static_cast<std::size_t>(size));
    if (sender && sender->uid == getuid() && !(message.msg_flags & MSG_TRUNC) && IsAppLink(link)) {
      links.push_back(std::move(link));
      if (message.msg_namelen > sizeof(sa_family_t)) {
        sendto(m_socket, kTaken.data(), kTaken.size(), MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&from),
               message.msg_namelen);
      }
    }
  }
  return links;
}

}  // namespace engine
