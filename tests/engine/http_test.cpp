/*
 * Runs Http against a server on the loopback address and checks how requests end. A request moves
 * on as the app is stepped, so each test starts one and steps until a callback has come or nothing
 * is pending. The HttpClient fixture records every answer and the latest byte count, which the
 * tests also use to tell when a transfer is under way.
 */
#include "engine/net/http.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "support/loopback_server.h"
#include "support/player.h"

namespace support {
namespace {

bool IsCurlLoaded() {
  // RTLD_NOLOAD gives a handle only if the library is already in the process. That handle counts
  // as one more reference, so it is closed again, or the check itself would keep the library
  // loaded.
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle;
}

// The first check needs a process in which nothing has loaded libcurl yet.
TEST(Http, TheLibraryIsOpenedAtTheFirstRequest) {
  {
    Player player;
    player.ReachHome();
    EXPECT_FALSE(IsCurlLoaded()) << "a start without a storage address downloads nothing";
  }
  LoopbackServer server;
  server.Serve("/small", {.body = "x"});
  TestApp app;
  std::optional<HttpState> state;
  Http::Get(Scenes::Root(), {.url = server.Address() + "/small",
                             .done = [&](const HttpResponse& response) { state = response.state; }});
  ASSERT_TRUE(app.StepUntil([&] { return state.has_value(); }));
  EXPECT_EQ(state, HttpState::Finished);
  EXPECT_TRUE(IsCurlLoaded());
}

struct HttpClient : testing::Test {
  HttpClient() {
    const std::string body(200000, 'x');
    server.Serve("/whole", {.body = body});
    server.Serve("/cut", {.body = body, .isCutShort = true});
    server.Serve("/held", {.body = body, .isHeld = true});
  }
  // Lets go of answers still held back, also when a failed ASSERT left a test early.
  ~HttpClient() override { server.Release(); }

  // Replaces any callbacks that the request came with. The returned id is what Http::Abort takes.
  int Start(const Owner& owner, HttpRequest request) {
    request.done = [this](const HttpResponse& response) { responses.push_back(response); };
    request.progress = [this](std::int64_t bytes, std::int64_t) { received = bytes; };
    return Http::Get(owner, std::move(request));
  }
  bool Finish() {
    return app.StepUntil([] { return Http::PendingCount() == 0; }, 120);
  }

  LoopbackServer server;
  TestApp app;
  std::vector<HttpResponse> responses;
  std::int64_t received = 0;
};

TEST_F(HttpClient, EndsEachRequestOnceInItsFinalState) {
  using enum HttpState;
  const std::string address = server.Address();
  // The columns are the request, its final state, IsSuccess and isTooLarge. A missing page is
  // Finished without success, because an answer did arrive; 200000 bytes against a limit of 1000
  // is an Error.
  const std::tuple<HttpRequest, HttpState, bool, bool> cases[] = {
      {{.url = address + "/whole"}, Finished, true, false},
      {{.url = address + "/missing"}, Finished, false, false},
      {{.url = address + "/cut"}, Error, false, false},
      {{.url = address + "/whole", .maxBytes = 1000}, Error, false, true},
      {{.url = LoopbackServer::RefusingAddress()}, Error, false, false},
      {{.url = "file:///etc/hostname"}, Error, false, false},
  };
  for (const auto& [request, state, succeeds, isTooLarge] : cases) {
    responses.clear();
    Start(Scenes::Root(), request);
    ASSERT_TRUE(Finish());
    ASSERT_EQ(responses.size(), 1u) << request.url;
    EXPECT_EQ(responses[0].state, state) << request.url;
    EXPECT_EQ(responses[0].IsSuccess(), succeeds) << request.url;
    EXPECT_EQ(responses[0].isTooLarge, isTooLarge) << request.url;
  }
}

TEST_F(HttpClient, AnAbortEndsItAndALostOwnerHearsNothing) {
  const int id = Start(Scenes::Root(), {.url = server.Address() + "/held"});
  // Waits for the first bytes, so that the abort meets a running transfer and not one still to
  // begin.
  ASSERT_TRUE(app.StepUntil([&] { return received > 0; }));
  Http::Abort(id);
  ASSERT_TRUE(Finish());

  Object& owner = Scenes::Root().AddChild("Owner");
  received = 0;
  Start(owner, {.url = server.Address() + "/held"});
  ASSERT_TRUE(app.StepUntil([&] { return received > 0; }));
  owner.Destroy();
  // Cleared after the owner is gone, so that any later progress call would show.
  received = 0;
  server.Release();
  ASSERT_TRUE(Finish());
  EXPECT_EQ(received, 0);
  // The one answer is that of the aborted request. The request with the lost owner ended too,
  // since nothing is pending, but its done callback was not called.
  EXPECT_THAT(responses, testing::ElementsAre(testing::Field(&HttpResponse::state, HttpState::Aborted)));
}

// Under the speed floor, whether nothing more comes or a byte a second.
TEST_F(HttpClient, AStalledOrTricklingAnswerTimesOut) {
  server.Serve("/stalled", {.body = "ab", .isHeld = true});
  // At 20 bytes a second the 100 bytes would take 5 seconds, so bytes keep coming while the
  // timeout of 1 runs out.
  server.Serve("/trickling", {.body = std::string(100, 'x'), .bytesPerSecond = 20});
  for (const char* path : {"/stalled", "/trickling"}) {
    responses.clear();
    Start(Scenes::Root(), {.url = server.Address() + path, .stallTimeout = 1});
    ASSERT_TRUE(Finish());
    EXPECT_EQ(responses.at(0).state, HttpState::TimedOut) << path;
  }
}

}  // namespace
}  // namespace support
