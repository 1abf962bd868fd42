#pragma once

#include <string>
#include <vector>

namespace engine {

// Keeps a second copy of the game off a data folder: an advisory lock on a file there, which goes with the process
// however it ends. The copy that holds it takes the links that later copies pass on through a socket beside it.
class FolderLock {
 public:
  // Makes the folder if need be. A folder that cannot be locked, as one that cannot be written, counts as held:
  // nothing is saved there anyway.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // False when another copy holds the folder.
  bool IsHeld() const { return m_held; }
  // When another copy holds the folder: gives it the link, waiting a few seconds at most for it to listen. Throws
  // when it did not take the link, and when there is no link, saying that the game is already running there.
  void HandOver(const std::string& link) const;
  // When this copy holds the folder: the links handed over since the last call by programs of this user. Never waits.
  std::vector<std::string> TakeLinks() const;

 private:
  void Listen();

  std::string m_path;
  int m_folder = -1;  // O_PATH, so that a long path still fits a socket's address
  int m_lock = -1;
  int m_socket = -1;
  bool m_held = true;
};

}  // namespace engine
