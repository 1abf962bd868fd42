/*
 * Creates the storage controller on the manager's own object and passes downloads and cancels on
 * to it. Initialize has to come first: until then a download fails at once, and the failure reads
 * as Connection.
 */
#include "core/storage/storage_manager.h"

#include "core/storage/amazon_storage_controller.h"
#include "engine/storage/files.h"

namespace Harlune {

void StorageManager::Initialize(const std::vector<std::string>& urls) {
  // Later calls end here and their addresses are ignored.
  if (std::exchange(m_isInit, true)) return;
  FILE_PATH = DataFolder::Path();
  StorageController = &GetObject().Add<AmazonStorageController>();
  StorageController->SetUp(urls);
}

void StorageManager::SetupURLBackup(const std::vector<std::string>& urls) {
  Initialize(urls);
  // Needed when Initialize had already run and so skipped the new addresses; on a first call it
  // sets the same list again.
  StorageController->SetUp(urls);
}

void StorageManager::DownloadFile(const std::string& fileName, bool isEncryption, Action downloadSuccess,
                                  Action downloadFailed, ProgressAction downloadProgress, bool isUseURLBackup) {
  if (StorageController) {
    // Begins at index 0, the primary address.
    StorageController->DownloadFile(fileName, *FILE_PATH + "/" + fileName, isEncryption, std::move(downloadSuccess),
                                    std::move(downloadFailed), std::move(downloadProgress), isUseURLBackup, 0);
  } else if (downloadFailed) {
    downloadFailed();
  }
}

DownloadFailure StorageManager::LastFailure() const {
  return StorageController ? StorageController->LastFailure() : DownloadFailure::Connection;
}

void StorageManager::CancelDownloadFile() {
  if (StorageController) StorageController->CancelDownloadFile();
}

}  // namespace Harlune
