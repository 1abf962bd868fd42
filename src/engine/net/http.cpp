#include "engine/net/http.h"

#include <curl/curl.h>

#include <cmath>
#include <map>
#include <optional>

#include "engine/base/app_state.h"
#include "engine/host/platform.h"

namespace engine::Http {
namespace {

struct Transfer {
  Handle<const Owner> owner;
  HttpRequest request;
  CURL* easy = nullptr;
  std::string body;
  std::size_t reported = 0;
  std::optional<HttpState> end;
};

struct Client {
  ~Client() {
    for (const auto& [id, transfer] : transfers) Close(transfer);
    if (multi) curl_multi_cleanup(multi);
  }
  void Close(const Transfer& transfer) const {
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
  }

  CURLM* multi = nullptr;
  std::map<int, Transfer> transfers;
  int lastId = 0;
};

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  if (transfer.body.size() + count > transfer.request.maxBytes) return 0;
  transfer.body.append(bytes, count);
  return count;
}

HttpState StateOf(CURL* easy, CURLcode result) {
  if (result == CURLE_OK) return HttpState::Finished;
  if (result != CURLE_OPERATION_TIMEDOUT) return HttpState::Error;
  long sent = 0;
  curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &sent);
  return sent > 0 ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
}

void ReportProgress(Transfer& transfer) {
  if (!transfer.request.progress || transfer.end == HttpState::Aborted) return;
  if (std::exchange(transfer.reported, transfer.body.size()) == transfer.body.size()) return;
  curl_off_t total = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  transfer.request.progress(static_cast<std::int64_t>(transfer.body.size()), std::max<std::int64_t>(total, 0));
}

}  // namespace

int Get(const Owner& owner, HttpRequest request) {
  Client& client = AppState<Client>();
  if (!client.multi) client.multi = curl_multi_init();
  Transfer& transfer = client.transfers[++client.lastId] = {owner, std::move(request), curl_easy_init()};
  CURL* easy = transfer.easy;
  curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::lround(transfer.request.connectTimeout * 1000));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(transfer.request.stallTimeout)));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  if (!IsWebAddress(transfer.request.url) || curl_multi_add_handle(client.multi, easy) != CURLM_OK) {
    transfer.end = HttpState::Error;
  }
  return client.lastId;
}

void Abort(int id) {
  auto& transfers = AppState<Client>().transfers;
  if (const auto transfer = transfers.find(id); transfer != transfers.end()) transfer->second.end = HttpState::Aborted;
}

int PendingCount() { return static_cast<int>(AppState<Client>().transfers.size()); }

void Poll() {
  Client& client = AppState<Client>();
  if (client.transfers.empty()) return;
  int count = 0;
  // A virtual clock would otherwise run far ahead of the network.
  if (!Platform::Get().isRealTime) curl_multi_poll(client.multi, nullptr, 0, 10, nullptr);
  curl_multi_perform(client.multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(client.multi, &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (!transfer->end) transfer->end = StateOf(transfer->easy, message->data.result);
  }
  const int lastId = client.lastId;  // what a callback starts waits for the next frame
  for (auto entry = client.transfers.begin(); entry != client.transfers.end() && entry->first <= lastId;) {
    Transfer& transfer = entry->second;
    if (transfer.owner) ReportProgress(transfer);
    if (transfer.owner && !transfer.end) {
      ++entry;
      continue;
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    client.Close(transfer);
    const auto ended = client.transfers.extract(entry++);
    if (transfer.owner) transfer.request.done({*transfer.end, static_cast<int>(status), std::move(transfer.body)});
  }
}

}  // namespace engine::Http
