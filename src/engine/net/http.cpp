/*
 * Downloads through libcurl without holding up the frames. Get stores a Transfer in the app's
 * Client and adds it to the shared multi handle; Poll, once a frame, moves the network on,
 * collects what has ended and runs the callbacks. A Transfer whose `end` is set is over and waits
 * for Poll to remove it. The functions share the Client without a lock, so they belong on one
 * thread.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cmath>
#include <map>
#include <optional>

#include "engine/base/app_state.h"
#include "engine/base/log.h"
#include "engine/host/platform.h"

namespace engine::Http {
namespace {

// The library and the two dozen that it pulls in take milliseconds to load, which a start that downloads nothing
// should not spend: it is opened at the first request and kept for the process.
struct Library {
  Library() : handle((dlerror(), dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL))) {  // no earlier error to report
    const char* error = handle ? nullptr : dlerror();
    // With the library open, only a missing function can make it incomplete, and the first text is
    // for that case.
    const std::string why = handle ? "libcurl.so.4 is older than 7.66" : error ? error : "libcurl.so.4 can't be opened";
    Find(easyInit, "curl_easy_init");
    Find(easySetopt, "curl_easy_setopt");
    Find(easyGetinfo, "curl_easy_getinfo");
    Find(easyCleanup, "curl_easy_cleanup");
    Find(multiInit, "curl_multi_init");
    Find(multiAddHandle, "curl_multi_add_handle");
    Find(multiRemoveHandle, "curl_multi_remove_handle");
    Find(multiPoll, "curl_multi_poll");
    Find(multiPerform, "curl_multi_perform");
    Find(multiInfoRead, "curl_multi_info_read");
    Find(multiCleanup, "curl_multi_cleanup");
    if (!isComplete) Log::Critical("Nothing can be downloaded: " + why);
  }

  template <class Function>
  void Find(Function*& function, const char* name) {
    function = handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
    isComplete = isComplete && function;
  }

  void* handle;
  bool isComplete = true;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_cleanup) multiCleanup;
};

// None when the library is missing: then every request fails.
const Library* Curl() {
  // A failed load is remembered as well: it is neither tried nor logged again.
  static const Library library;
  return library.isComplete ? &library : nullptr;
}

struct Transfer {
  Handle<const Owner> owner;
  HttpRequest request;
  CURL* easy = nullptr;
  std::string body;
  std::size_t reported = 0;
  bool isTooLarge = false;
  bool isBadRedirect = false;
  std::optional<HttpState> end;
};

struct Client {
  ~Client() {
    // The transfers leave the multi handle before it is freed. A handle exists only if the library
    // loaded, so Curl() can't be null in Close.
    for (const auto& [id, transfer] : transfers) Close(transfer);
    if (multi) Curl()->multiCleanup(multi);
  }
  void Close(const Transfer& transfer) const {
    if (!transfer.easy) return;
    Curl()->multiRemoveHandle(multi, transfer.easy);
    Curl()->easyCleanup(transfer.easy);
  }

  CURLM* multi = nullptr;
  std::map<int, Transfer> transfers;
  int lastId = 0;
};

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  // Taking fewer bytes than offered makes curl end the transfer with an error. With maxBytes 10
  // and 8 received, 2 more are kept but 3 are refused whole.
  if (transfer.body.size() + count > transfer.request.maxBytes) {
    transfer.isTooLarge = true;
    return 0;
  }
  transfer.body.append(bytes, count);
  return count;
}

HttpState StateOf(CURL* easy, CURLcode result) {
  if (result == CURLE_OK) return HttpState::Finished;
  if (result != CURLE_OPERATION_TIMEDOUT) return HttpState::Error;
  // No request bytes sent means that the time ran out while still connecting.
  long sent = 0;
  Curl()->easyGetinfo(easy, CURLINFO_REQUEST_SIZE, &sent);
  return sent > 0 ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
}

void ReportProgress(Transfer& transfer) {
  if (!transfer.request.progress || transfer.end == HttpState::Aborted) return;
  // Silent unless the body has grown since the last report. A transfer without a handle has no
  // body and so returns here, before curl is asked.
  if (std::exchange(transfer.reported, transfer.body.size()) == transfer.body.size()) return;
  curl_off_t total = 0;
  Curl()->easyGetinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  transfer.request.progress(static_cast<std::int64_t>(transfer.body.size()), std::max<std::int64_t>(total, 0));
}

}  // namespace

int Get(const Owner& owner, HttpRequest request) {
  Client& client = AppState<Client>();
  const Library* curl = IsWebAddress(request.url) ? Curl() : nullptr;
  if (curl && !client.multi) client.multi = curl->multiInit();
  // Curl is given this element's address below, which holds because a map never moves its
  // elements.
  Transfer& transfer = client.transfers[++client.lastId] = {owner, std::move(request)};
  if (!curl || !client.multi || !(transfer.easy = curl->easyInit())) {
    // The failure is only noted: `done` runs in a later Poll, never inside Get.
    transfer.end = HttpState::Error;
    return client.lastId;
  }
  CURL* easy = transfer.easy;
  // curl_easy_setopt takes variable arguments, so each value needs exactly the type that its
  // option reads, hence 1L and not 1. The stall time is rounded up to whole seconds, 0.5 to 1,
  // since 0 would turn the check off, as would a speed of 0.
  const auto set = [&](CURLoption option, auto value) { curl->easySetopt(easy, option, value); };
  set(CURLOPT_URL, transfer.request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 5L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_CONNECTTIMEOUT_MS, std::lround(transfer.request.connectTimeout * 1000));
  set(CURLOPT_LOW_SPEED_LIMIT, std::max(transfer.request.minSpeed, 1L));
  set(CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(transfer.request.stallTimeout)));
  set(CURLOPT_WRITEFUNCTION, Receive);
  set(CURLOPT_WRITEDATA, &transfer);
  set(CURLOPT_PRIVATE, &transfer);
  if (curl->multiAddHandle(client.multi, easy) != CURLM_OK) transfer.end = HttpState::Error;
  return client.lastId;
}

// Only marks the transfer, so a callback may call it while Poll walks the map.
void Abort(int id) {
  auto& transfers = AppState<Client>().transfers;
  if (const auto transfer = transfers.find(id); transfer != transfers.end()) transfer->second.end = HttpState::Aborted;
}

int PendingCount() { return static_cast<int>(AppState<Client>().transfers.size()); }

void Poll() {
  Client& client = AppState<Client>();
  if (client.transfers.empty()) return;
  if (client.multi) {
    const Library& curl = *Curl();
    int count = 0;
    // A virtual clock would otherwise run far ahead of the network.
    if (!Platform::Get().isRealTime) curl.multiPoll(client.multi, nullptr, 0, 10, nullptr);
    curl.multiPerform(client.multi, &count);
    while (const CURLMsg* message = curl.multiInfoRead(client.multi, &count)) {
      Transfer* transfer = nullptr;
      curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // An Abort made before the result was collected stands.
      if (!transfer->end) transfer->end = StateOf(transfer->easy, message->data.result);
      // Only a redirect can lead to another protocol: the first address is a web one.
      transfer->isBadRedirect =
          message->data.result == CURLE_TOO_MANY_REDIRECTS || message->data.result == CURLE_UNSUPPORTED_PROTOCOL;
    }
  }
  const int lastId = client.lastId;  // what a callback starts waits for the next frame
  for (auto entry = client.transfers.begin(); entry != client.transfers.end() && entry->first <= lastId;) {
    Transfer& transfer = entry->second;
    // The progress callback may abort the transfer or destroy the owner, so both are checked after
    // it.
    if (transfer.owner) ReportProgress(transfer);
    if (transfer.owner && !transfer.end) {
      ++entry;
      continue;
    }
    long status = 0;
    // Has to be read before Close frees the handle; it stays 0 when no answer came.
    if (transfer.easy) Curl()->easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    client.Close(transfer);
    // Out of the map before `done` runs, and with the iterator already moved on, so the callback
    // may call Get. `ended` keeps the element, and with it `transfer`, alive until the callback
    // returns.
    const auto ended = client.transfers.extract(entry++);
    if (transfer.owner)
      transfer.request.done({*transfer.end, static_cast<int>(status), std::move(transfer.body), transfer.isTooLarge,
                             transfer.isBadRedirect});
  }
}

}  // namespace engine::Http
