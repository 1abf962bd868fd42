#pragma once

#include "core/singleton_component.h"
#include "core/storage/storage_controller.h"

namespace Harlune {

// Downloads files into the data folder.
class StorageManager : public SingletonComponent<StorageManager> {
 public:
  void Initialize(const std::vector<std::string>& urls);
  void SetupURLBackup(const std::vector<std::string>& urls);
  // `fileName` is relative to both the base address and the data folder. Wrap the actions in Bind.
  void DownloadFile(const std::string& fileName, bool isEncryption, Action downloadSuccess, Action downloadFailed,
                    ProgressAction downloadProgress = nullptr, bool isUseURLBackup = false);
  // Ends the running download that reports its progress, in the next frame.
  void CancelDownloadFile();
  // While a download's failure action runs: why it failed.
  DownloadFailure LastFailure() const;

  static inline AppValue<std::string> FILE_PATH;  // the data folder, once initialized
  IStorageController* StorageController = nullptr;

 private:
  bool m_isInit = false;
};

}  // namespace Harlune
