#pragma once

#include <cstdint>
#include <string>

#include "engine/base/signal.h"

namespace engine {

enum class HttpState {
  Finished,  // an answer arrived whole, whatever its status
  Error,     // no connection, a bad address or certificate, a body cut short or too large
  ConnectionTimedOut,
  TimedOut,
  Aborted,
};

struct HttpResponse {
  HttpState state = HttpState::Error;
  int status = 0;
  std::string body;
  bool isTooLarge = false;     // the body passed maxBytes, which makes the state Error
  bool isBadRedirect = false;  // sent round in circles or away from the web, which makes the state Error

  bool IsSuccess() const { return state == HttpState::Finished && status >= 200 && status < 300; }
};

// A GET of an http or https address. Both callbacks run on the main thread, in a later frame.
struct HttpRequest {
  std::string url;
  std::function<void(const HttpResponse&)> done;                              // exactly once
  std::function<void(std::int64_t received, std::int64_t total)> progress{};  // total is 0 when unknown
  float connectTimeout = 20;                                                  // seconds
  // A transfer that averages under minSpeed bytes a second over stallTimeout seconds ends as TimedOut: a server that
  // holds back or trickles is given up.
  float stallTimeout = 15;  // seconds
  long minSpeed = 1024;
  std::size_t maxBytes = 64 << 20;
};

namespace Http {

// The transfer is dropped, without any callback, when `owner` dies. Gives the id for Abort.
int Get(const Owner& owner, HttpRequest request);
// The request ends as Aborted. Does nothing once it has ended.
void Abort(int id);
int PendingCount();
// Called once a frame by the app.
void Poll();

}  // namespace Http
}  // namespace engine
