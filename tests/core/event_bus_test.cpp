/*
 * Exercises the singletons, the event bus and the error log of the core utilities. Listeners
 * append letters to one shared string, so the text returned by Post shows which handlers ran and
 * in what order. The cases change registrations, destroy an owner or throw in the middle of a
 * delivery.
 */
#include "core/util/common.h"
#include "support/core_fixture.h"

namespace support {
namespace {

struct Counter : SingletonComponent<Counter> {
  void InitSingleton() override { ++setUps; }
  int setUps = 0;
};

TEST(Singleton, TheFirstCopyOutlivesScenesAndLaterCopiesButNotTheApp) {
  // The second run shows that a new app gets a new singleton: a survivor would have counted two
  // set-ups.
  for (int run = 0; run < 2; ++run) {
    TestApp app;
    Counter& first = Counter::Instance();
    EXPECT_EQ(first.GetObject().name, "Counter");
    // The scene brings a second Counter, whose whole object must be gone after loading.
    Scenes::Register(0, {"Carrier", [](Object& root) { root.AddChild("Copy").Add<Counter>(); }});
    Scenes::Load(0);
    app.WaitForScene(0);
    EXPECT_THAT(FindAll<Counter>(true), ElementsAre(&first));
    EXPECT_EQ(app.Find("Copy"), nullptr);
    EXPECT_EQ(Counter::Instance().setUps, 1);
  }
}

struct Listener : Owner {
  explicit Listener(std::string& heard) : heard(heard) {}
  void A() { heard += 'a'; }
  void B() { heard += 'b'; }
  void Number(int number) { heard += std::to_string(number); }
  void Once() {
    heard += 'o';
    // Changes the list while it is being delivered: drops itself and A, adds B, then posts another
    // event from inside the handler.
    RemoveListener(*this, "event", &Listener::Once);
    RemoveListener(*this, "event", &Listener::A);
    RegisterListener(*this, "event", &Listener::B);
    PostEvent(*this, "inner", 7);
  }
  std::string& heard;
};

struct EventBus : testing::Test {
  template <class Id>
  std::string Post(const Id& id) {
    PostEvent(listener, id);
    // Not reached when a handler throws, so the text heard until then stays in the field.
    return std::exchange(heard, "");
  }
  TestApp app;
  std::string heard;
  // Keeps a reference to the string, which therefore has to be declared before it.
  Listener listener{heard};
};

TEST_F(EventBus, RemovingTakesTheLastRegistrationOfThatOwnerAndOperation) {
  Listener other(heard);
  constexpr HLEventID kId = HLEventID::FirebaseLoadRemoteCompleted;
  for (const auto method : {&Listener::A, &Listener::B, &Listener::A}) RegisterListener(listener, kId, method);
  EXPECT_EQ(Post("3"), "");
  // Neither removal matches a registration, the first by its owner and the second by its method,
  // so all three remain.
  RemoveListener(other, kId, &Listener::A);
  RemoveListener(listener, kId, &Listener::Once);
  EXPECT_EQ(Post(kId), "aba");
  RemoveListener(listener, kId, &Listener::A);
  // Taking the last A from "aba" leaves "ab"; taking the first would leave "ba".
  EXPECT_EQ(Post(kId), "ab");
  EventDispatcher::Instance().GetObject().Destroy();
  EXPECT_EQ(Post(kId), "");
}

TEST_F(EventBus, ChangesMadeByAHandlerCountFromTheNextPost) {
  RegisterListener(listener, "event", &Listener::Once);
  RegisterListener(listener, "event", &Listener::A);
  RegisterListener(listener, "inner", &Listener::Number);
  // The inner post is delivered at once, giving the 7, and A still runs although it was just
  // removed. B waits for the next post.
  EXPECT_EQ(Post("event"), "o7a");
  EXPECT_EQ(Post("event"), "b");
}

TEST_F(EventBus, AnOwnerThatDiesDuringAPostIsNotCalled) {
  auto doomed = std::make_unique<Listener>(heard);
  // Runs first and destroys the owner of the next handler; the delivery must skip that one and go
  // on to B.
  RegisterListener(listener, "event", [&](const EventParam&) { doomed.reset(); });
  RegisterListener(*doomed, "event", &Listener::A);
  RegisterListener(listener, "event", &Listener::B);
  EXPECT_EQ(Post("event"), "b");
}

TEST_F(EventBus, AnErrorEndsTheDeliveryAndReachesThePoster) {
  RegisterListener(listener, "event", [](const EventParam&) { Common::Assert(false, "no {0}", "way"); });
  RegisterListener(listener, "event", &Listener::A);
  EXPECT_THAT([&] { Post("event"); }, testing::ThrowsMessage<Common::AssertionError>("no way"));
  EXPECT_EQ(heard, "");
}

TEST(Logging, TagsAndFormatsButLeavesALoneMessageAlone) {
  TestApp app;
  Log::SetEnabled(false);
  Common::LogError("{0}");
  Common::LogErrorTag("[Tag]", "{1} of {0}", 3, "one");
  // Without arguments "{0}" stays as it is. With them the numbers choose the argument, so "{1} of
  // {0}" becomes "one of 3".
  EXPECT_THAT(Log::Errors(), ElementsAre("{0}", "[Tag] one of 3"));
}

}  // namespace
}  // namespace support
