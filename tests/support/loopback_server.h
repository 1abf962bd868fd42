#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

struct Reply {
  std::string body;
  int status = 200;
  bool tellsLength = true;
  bool isHeld = false;      // the second half of the body waits for Release
  bool isCutShort = false;  // the connection closes in place of the second half
  int bytesPerSecond = 0;   // sends the body this slowly, when above 0
  std::string location;     // sent as the Location header, for a redirect
};

// A real HTTP server on a free port of this machine. A path that it was not given answers 404.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  // Both without a closing slash.
  std::string Address() const;
  static std::string RefusingAddress();

  // `path` is decoded and has no query: "/Music/song.ogg". A held reply is held again.
  void Serve(const std::string& path, Reply reply);
  // Lets every held answer go on, or those of one path.
  void Release();
  void Release(const std::string& path);
  // Path and query of every request so far, as they were sent.
  std::vector<std::string> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace support
