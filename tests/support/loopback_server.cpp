/*
 * Serves prepared replies over real HTTP and can hold, cut or slow them on the way. Answer looks
 * the path up and hands the body to a content provider, which calls Send once the headers are
 * settled. Server threads and the test share the replies, the request list and the release flags
 * under one mutex. A held Send sleeps on the condition variable until Release wakes it.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <set>

namespace support {

struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response);
  bool Send(const std::string& path, const Reply& reply, httplib::DataSink& sink);
  bool Trickle(std::string_view bytes, int bytesPerSecond, httplib::DataSink& sink) const;

  httplib::Server server;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requests;
  std::condition_variable releasing;
  bool isAllReleased = false;
  std::set<std::string> releasedPaths;
  std::atomic<bool> isStopping = false;
  // Declared last and so destroyed first: it joins the listening thread while the server and the
  // rest of the state still exist.
  std::jthread thread;
};

void LoopbackServer::State::Answer(const httplib::Request& request, httplib::Response& response) {
  constexpr const char* kType = "application/octet-stream";
  const std::scoped_lock lock(mutex);
  requests.push_back(request.target);
  // A copy, since the provider runs after the lock here is gone and Serve may have replaced the
  // entry by then.
  const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
  response.status = reply.status;
  if (!reply.location.empty()) response.set_header("Location", reply.location);
  if (reply.body.empty()) return;
  if (reply.tellsLength) {
    response.set_content_provider(
        reply.body.size(), kType,
        [this, reply, path = request.path](std::size_t, std::size_t, httplib::DataSink& sink) {
          return Send(path, reply, sink);
        });
  } else {
    // Without a length, done marks the end of the body. A reply that is cut short returns before
    // it, so the client can tell that the body is incomplete.
    response.set_chunked_content_provider(kType,
                                          [this, reply, path = request.path](std::size_t, httplib::DataSink& sink) {
                                            if (!Send(path, reply, sink)) return false;
                                            sink.done();
                                            return true;
                                          });
  }
}

bool LoopbackServer::State::Send(const std::string& path, const Reply& reply, httplib::DataSink& sink) {
  const std::string_view body = reply.body;
  if (reply.bytesPerSecond > 0) return Trickle(body, reply.bytesPerSecond, sink);
  const std::size_t half = body.size() / 2;
  // A body of 5 bytes goes out as 2 and 3; one of a single byte has an empty first half, which is
  // skipped.
  if (half > 0) sink.write(body.data(), half);
  if (reply.isHeld) {
    std::unique_lock lock(mutex);
    // Waiting gives up the mutex, so other requests are answered meanwhile.
    releasing.wait(lock, [&] { return isAllReleased || releasedPaths.contains(path); });
  }
  // Returning false makes the server drop the connection.
  return !reply.isCutShort && sink.write(body.data() + half, body.size() - half);
}

bool LoopbackServer::State::Trickle(std::string_view bytes, int bytesPerSecond, httplib::DataSink& sink) const {
  const auto pause = std::chrono::microseconds(1'000'000 / bytesPerSecond);
  for (const char& byte : bytes) {
    if (isStopping || !sink.write(&byte, 1)) return false;
    // The pause is slept in tenths so that stopping is noticed soon: at 10 bytes per second it is
    // 100 ms, taken in steps of 10 ms.
    for (auto waited = std::chrono::microseconds(0); waited < pause && !isStopping; waited += pause / 10)
      std::this_thread::sleep_for(pause / 10);
  }
  return true;
}

LoopbackServer::LoopbackServer() : m_state(std::make_unique<State>()) {
  std::signal(SIGPIPE, SIG_IGN);  // a client may hang up in the middle of a body
  // Clients that honour proxy variables then reach this server directly.
  setenv("no_proxy", "127.0.0.1", 1);
  State& state = *m_state;
  state.server.set_keep_alive_max_count(1);  // an idle connection would hold up the destructor
  state.server.Get(".*", [&state](const auto& request, auto& response) { state.Answer(request, response); });
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("cannot listen on loopback");
  state.thread = std::jthread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Slow and held replies must be let go before the server stops, or their threads would keep the
  // listening thread from ending.
  m_state->isStopping = true;
  Release();
  m_state->server.stop();
}

std::string LoopbackServer::Address() const { return "http://127.0.0.1:" + std::to_string(m_state->port); }

// A reserved port, which no test's server can be given.
std::string LoopbackServer::RefusingAddress() { return "http://127.0.0.1:1"; }

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(m_state->mutex);
  m_state->replies[path] = std::move(reply);
  m_state->releasedPaths.erase(path);  // held again
}

void LoopbackServer::Release() {
  {
    const std::scoped_lock lock(m_state->mutex);
    m_state->isAllReleased = true;
  }
  m_state->releasing.notify_all();
}

void LoopbackServer::Release(const std::string& path) {
  {
    const std::scoped_lock lock(m_state->mutex);
    m_state->releasedPaths.insert(path);
  }
  // Replies of all paths wait on the same condition, so all are woken and each checks its own path
  // again.
  m_state->releasing.notify_all();
}

std::vector<std::string> LoopbackServer::Requests() const {
  const std::scoped_lock lock(m_state->mutex);
  return m_state->requests;
}

}  // namespace support
