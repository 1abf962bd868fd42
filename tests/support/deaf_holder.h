#pragma once

#include <string>

namespace support {

// Holds a data folder's lock as another program might, with a socket in place of the game's that takes links and
// never reads them. Both go with this object.
class DeafHolder {
 public:
  explicit DeafHolder(const std::string& folder);
  DeafHolder(const DeafHolder&) = delete;
  ~DeafHolder();

  // Whether a link has come and lies unread.
  bool HasALink() const;

 private:
  int m_lock = -1, m_socket = -1;
};

}  // namespace support
