/*
 * Downloads a file over HTTP and saves it, trying the next base address when a connection fails.
 * DownloadFile checks the network, the address index and the name before it sends anything. The
 * answer then starts it again with the next address, ends in Fail, or goes to SaveFile, which
 * writes in the background and reports back. Fail stores the reason before it runs the failure
 * action, so that LastFailure is right there. A cancel only sets a flag, which the progress
 * reports and the frame update act on.
 */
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
  // An empty host is ruled out first, because find would match it in any address. On that host the
  // whole name has to be one path segment: "songs/a.mp3" is asked for as
  // "songs%2Fa.mp3?alt=media". Elsewhere the slashes stay.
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
  using enum DownloadFailure;
  if (!services::IsNetworkReachable()) {
    TrackingManager::Instance().LogEvent(DOWNLOAD_FILE_NO_NETWORK);
    return Fail(downloadFailed, Connection);
  }
  // Also covers an empty address list, where even index 0 is out of range.
  if (indexURL < 0 || indexURL >= CountURL()) return Fail(downloadFailed, Connection);
  if (!Files::StaysInside(fileName)) return Fail(downloadFailed, Refused);

  const std::string baseURL = m_urls[static_cast<std::size_t>(indexURL)];
  if (indexURL > 0) TrackingManager::Instance().LogEvent(DOWNLOAD_FILE_BACKUP_URL_START, baseURL);
  // Drops a cancel left from before this download, which would otherwise abort it at its first
  // progress report.
  isCancelDownload = false;
  const std::string requestName = RequestName(baseURL, fileName);

  // Both callbacks need the request's number, which is known only once Http::Get returns, so they
  // share this cell and it is filled in afterwards.
  const auto id = std::make_shared<int>();
  HttpRequest request{.url = baseURL + "/" + requestName};
  request.done = [=, this](const HttpResponse& answer) {
    // Clears the slot only if it is still this request's, since a later download may have taken
    // it.
    if (m_cancellable && m_cancellable->request == *id) m_cancellable.reset();
    // An answer that is too large also ends in Error, but it is kept out here: it is refused below
    // and not tried at a backup.
    const bool connectionFailed =
        (answer.state == HttpState::Error && !answer.isTooLarge) || answer.state == HttpState::ConnectionTimedOut;
    // With three addresses, a failure at index 0 leads to 1 and then 2; a failure at 2 goes on to
    // the reports below. Each new try passes through the checks at the top again.
    if (connectionFailed && isUseURLBackup && indexURL + 1 < CountURL()) {
      return DownloadFile(fileName, fileDestination, isEncryption, downloadSuccess, downloadFailed, downloadProgress,
                          isUseURLBackup, indexURL + 1);
    }
    if (answer.state == HttpState::Aborted) return Fail(downloadFailed, Cancelled);
    if (answer.isTooLarge) return Fail(downloadFailed, Refused);
    if (!answer.IsSuccess()) {
      const bool answered = answer.state == HttpState::Finished || answer.isBadRedirect;
      return Fail(downloadFailed, answered ? Unavailable : Connection);
    }
    SaveFile(fileDestination, answer.body, isEncryption, Bind(*this, [=, this](bool saved) {
               // SaveFile sets m_isDiskFull just before it calls this, so the flag speaks of this
               // very save.
               if (!saved) return Fail(downloadFailed, m_isDiskFull ? DiskFull : Refused);
               Run(downloadSuccess);
               if (indexURL > 0) TrackingManager::Instance().LogEvent(DOWNLOAD_FILE_BACKUP_URL_SUCCESS, baseURL);
             }));
  };
  if (downloadProgress) {
    request.progress = [=, this](std::int64_t received, std::int64_t total) {
      // 300 of 1200 bytes gives 0.25; an unknown total gives 0 and avoids the division.
      downloadProgress(total > 0 ? Clamp01(static_cast<float>(received) / static_cast<float>(total)) : 0);
      // Comes after the report, so a cancel made inside downloadProgress is acted on at once.
      CancelIfAsked({*id, requestName});
    };
  }
  *id = Http::Get(*this, std::move(request));
  if (downloadProgress) m_cancellable = {*id, requestName};
}

void AmazonStorageController::OnUpdate() {
  if (m_cancellable) CancelIfAsked(*m_cancellable);
}

void AmazonStorageController::CancelIfAsked(const Cancellable& download) {
  // Reads and clears the flag in one step, so one cancel aborts one request.
  if (!std::exchange(isCancelDownload, false)) return;
  Http::Abort(download.request);
  PostEvent(*this, HLEventID::DownloadSongFailed);
  TrackingManager::Instance().LogEvent(DOWNLOAD_FILE_CANCEL, download.requestName);
}

void AmazonStorageController::Fail(const Action& downloadFailed, DownloadFailure failure) {
  m_lastFailure = failure;
  Run(downloadFailed);
}

void AmazonStorageController::SaveFile(const std::string& filePath, std::string bytes, bool isEncryption,
                                       std::function<void(bool)> done) {
  // No error means success. The disk flag is set anew on each save, and before `done`, which may
  // read it.
  const auto report = Bind(*this, [this, done = std::move(done)](const std::optional<std::string>& error) {
    if (error) TrackingManager::Instance().LogEvent(DOWNLOAD_FILE_FAILED, *error);
    m_isDiskFull = error && Files::IsDiskFull(*error);
    if (done) done(!error);
  });
  const auto name = DataFolder::NameOf(filePath);
  // Takes the same way out as a failed write, so it is logged and `done` gets false.
  if (!name) return report("the path leads outside the data folder");
  using enum DataFolder::Keeps;
  if (!isEncryption) return DataFolder::WriteInBackground(*name, std::move(bytes), Download, report);
  DataFolder::ChangeInBackground(*name, HLGameConfig::SaveSetting().Change(kSaveKey, std::move(bytes)), Download,
                                 report);
}

}  // namespace Harlune
