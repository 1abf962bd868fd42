#pragma once

#include <optional>

#include "core/storage/storage_controller.h"
#include "engine/scene/component.h"

namespace Harlune {

// Downloads over HTTP, and moves on to the next base address when a connection fails.
class AmazonStorageController : public Component, public IStorageController {
 public:
  void SetUp(std::vector<std::string> urls) override { m_urls = std::move(urls); }
  void DownloadFile(const std::string& fileName, const std::string& fileDestination, bool isEncryption,
                    Action downloadSuccess, Action downloadFailed, ProgressAction downloadProgress, bool isUseURLBackup,
                    int indexURL) override;
  void SaveFile(const std::string& filePath, std::string bytes, bool isEncryption,
                std::function<void(bool)> done = nullptr) override;
  void CancelDownloadFile() override { isCancelDownload = true; }
  DownloadFailure LastFailure() const override { return m_lastFailure; }

 private:
  struct Cancellable {
    int request = 0;
    std::string requestName;
  };

  // A server that sends nothing gives no progress report, so the cancel is also looked at every frame.
  void OnUpdate() override;
  void CancelIfAsked(const Cancellable& download);
  void Fail(const Action& downloadFailed, DownloadFailure failure);
  int CountURL() const { return static_cast<int>(m_urls.size()); }

  std::vector<std::string> m_urls;
  bool isCancelDownload = false;             // asked for, and not yet acted on
  std::optional<Cancellable> m_cancellable;  // the latest download with a progress report, while it runs
  DownloadFailure m_lastFailure = DownloadFailure::Connection;
  bool m_isDiskFull = false;  // of the last file saved
};

}  // namespace Harlune
