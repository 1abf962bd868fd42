#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Harlune {

using ProgressAction = std::function<void(float fraction)>;

// Why a download failed.
enum class DownloadFailure {
  Connection,   // no whole answer
  Unavailable,  // the server answered, but not with the file, or sent the request round in circles or off the web
  Refused,      // the file came, but is too large or can't be written under its name
  DiskFull,     // the file came, but there is no room for it
  Cancelled,
};

// Fetches files from a storage service. Each action may be absent.
class IStorageController {
 public:
  virtual ~IStorageController() = default;

  // The primary base address, then its backups.
  virtual void SetUp(std::vector<std::string> urls) = 0;
  // Ends with exactly one call of `downloadSuccess` or `downloadFailed`.
  virtual void DownloadFile(const std::string& fileName, const std::string& fileDestination, bool isEncryption,
                            Action downloadSuccess, Action downloadFailed, ProgressAction downloadProgress,
                            bool isUseURLBackup, int indexURL) = 0;
  // Writes off the main thread. `done` learns on the main thread if it worked: not when the path leads outside the
  // data folder.
  virtual void SaveFile(const std::string& filePath, std::string bytes, bool isEncryption,
                        std::function<void(bool)> done = nullptr) = 0;
  virtual void CancelDownloadFile() = 0;
  // While `downloadFailed` runs: why.
  virtual DownloadFailure LastFailure() const = 0;
};

}  // namespace Harlune
