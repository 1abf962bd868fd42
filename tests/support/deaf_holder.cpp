/*
 * Takes the exclusive lock on a folder's running.lock and binds a datagram socket beside it, where
 * whatever is sent stays queued.
 */
#include "support/deaf_holder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace support {

DeafHolder::DeafHolder(const std::string& folder) {
  m_lock = open((folder + "/running.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  m_socket = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s/running.socket", folder.c_str());
  if (m_lock < 0 || flock(m_lock, LOCK_EX) != 0 || m_socket < 0 ||
      bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot hold " + folder);
  }
}

DeafHolder::~DeafHolder() {
  close(m_socket);
  close(m_lock);
}

bool DeafHolder::HasALink() const {
  // Peeking leaves the datagram in the queue, so asking again gives the same answer; with an empty
  // queue the call fails at once instead of blocking, which counts as no link.
  char byte = 0;
  return recv(m_socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) > 0;
}

}  // namespace support
