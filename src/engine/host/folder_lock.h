#pragma once

#include <string>
#include <vector>

namespace engine {

// Keeps a second copy of the game off a data folder: an advisory lock on a file there, which goes with the process
// however it ends. The copy that holds it takes the links that later copies pass on through a socket beside it.
class FolderLock {
 public:
  // Makes the folder if need be. A folder that cannot be written counts as held: nothing is saved there anyway. What
  // stands in place of the lock file or the socket and is not the game's is set aside. Throws when a folder that can
  // be written can't be locked.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // False when another copy holds the folder.
  bool IsHeld() const { return m_held; }
  // When another copy holds the folder: gives it the link, and waits a few seconds at most for it to say that it took
  // it. True when it did; false when that copy went first, and this one now holds the folder. Throws when there is no
  // link, saying that the game is already running there, when the link was not taken, and on a signal to quit.
  bool HandOver(const std::string& link);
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
