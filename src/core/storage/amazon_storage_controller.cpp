#include "core/storage/amazon_storage_controller.h"

#include "analytics/tracking_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/hl_game_config.h"
#include "core/util/strings.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "services/reachability.h"

namespace Harlune {
namespace {

using namespace TrackingEventName;

std::string RequestName(const std::string& baseURL, const std::string& fileName) {
  const std::string& host = HLGameConfig::Instance().ObjectStorageHost;
  const bool byObjectName = !host.empty() && baseURL.find(host) != std::string::npos;
  const std::string name = EscapeUrlPath(fileName);
  return byObjectName ? ReplaceAll(name, "/", "%2F") + "?alt=media" : name;
}

void Run(const Action& action) {
  if (action) action();
}

}  // namespace

void AmazonStorageController::DownloadFile(const std::string& fileName, const std::string& fileDestination,
                                           bool isEncryption, Action downloadSuccess, Action downloadFailed,
                                           ProgressAction downloadProgress, bool isUseURLBackup, int indexURL) {
  if (!services::IsNetworkReachable()) {
    TrackingManager::Instance().LogEvent(DOWNLOAD_FILE_NO_NETWORK);
    return Run(downloadFailed);
  }
  if (indexURL < 0 || indexURL >= CountURL() || !Files::StaysInside(fileName)) return Run(downloadFailed);

  const std::string baseURL = m_urls[static_cast<std::size_t>(indexURL)];
  if (indexURL > 0) TrackingManager::Instance().LogEvent(DOWNLOAD_FILE_BACKUP_URL_START, baseURL);
  isCancelDownload = false;
  const std::string requestName = RequestName(baseURL, fileName);

  HttpRequest request{.url = baseURL + "/" + requestName};
  request.done = [=, this](const HttpResponse& answer) {
    const bool connectionFailed = answer.state == HttpState::Error || answer.state == HttpState::ConnectionTimedOut;
    if (connectionFailed && isUseURLBackup && indexURL + 1 < CountURL()) {
      return DownloadFile(fileName, fileDestination, isEncryption, downloadSuccess, downloadFailed, downloadProgress,
                          isUseURLBackup, indexURL + 1);
    }
    if (!answer.IsSuccess()) return Run(downloadFailed);
    SaveFile(fileDestination, answer.body, isEncryption, Bind(*this, [=](bool saved) {
               if (!saved) return Run(downloadFailed);
               Run(downloadSuccess);
               if (indexURL > 0) TrackingManager::Instance().LogEvent(DOWNLOAD_FILE_BACKUP_URL_SUCCESS, baseURL);
             }));
  };
  const auto id = std::make_shared<int>();
  if (downloadProgress) {
    request.progress = [=, this](std::int64_t received, std::int64_t total) {
      downloadProgress(total > 0 ? Clamp01(static_cast<float>(received) / static_cast<float>(total)) : 0);
      CancelIfAsked(*id, requestName);
    };
  }
  *id = Http::Get(*this, std::move(request));
}

void AmazonStorageController::CancelIfAsked(int request, const std::string& requestName) {
  if (!std::exchange(isCancelDownload, false)) return;
  Http::Abort(request);
  PostEvent(*this, HLEventID::DownloadSongFailed);
  TrackingManager::Instance().LogEvent(DOWNLOAD_FILE_CANCEL, requestName);
}

void AmazonStorageController::SaveFile(const std::string& filePath, std::string bytes, bool isEncryption,
                                       std::function<void(bool)> done) {
  const auto report = Bind(*this, [done = std::move(done)](const std::optional<std::string>& error) {
    if (error) TrackingManager::Instance().LogEvent(DOWNLOAD_FILE_FAILED, *error);
    if (done) done(!error);
  });
  const auto name = DataFolder::NameOf(filePath);
  if (!name) return report("the path leads outside the data folder");
  using enum DataFolder::Keeps;
  if (!isEncryption) return DataFolder::WriteInBackground(*name, std::move(bytes), report, Download);
  DataFolder::ChangeInBackground(*name, HLGameConfig::SaveSetting().Change(kSaveKey, std::move(bytes)), report,
                                 Download);
}

}  // namespace Harlune
