/*
 * Checks the order and the lifetime rules of the scene: component hooks, routines, tweens,
 * signals, posted work, scene loads, background loading and pooled objects. Most tests append to a
 * trace or raise a counter from callbacks, step a TestApp by a known time and compare the result.
 * What belongs to an owner has to stop with it, so many checks are that nothing was added. A
 * TestApp has to exist before Scenes::Root() is used.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/host/dispatcher.h"
#include "engine/host/time.h"
#include "engine/render/font.h"
#include "engine/scene/object_pool.h"
#include "engine/storage/loader.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "support/player.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Writes each hook to a trace that it holds by reference. A trace is declared before its app,
// since objects may still write "disable" and "destroy" while the app is taken down.
struct Probe : Component {
  explicit Probe(Trace& trace) : trace(trace) {}
  void Note(const std::string& hook) { trace.push_back(GetObject().name + " " + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDestroy() override { Note("destroy"); }
  Trace& trace;
};

// Never ends by itself: it runs until its owner stops it, so `count` has to live as long as that.
Routine Count(int& count, float interval) {
  while (true) {
    co_await Seconds(interval);
    ++count;
  }
}

TEST(Hooks, RunAtOnceOrInTheScenesOrder) {
  Trace trace;
  TestApp app;
  Object &a = Scenes::Root().AddChild("a"), &b = Scenes::Root().AddChild("b");
  b.Add<Probe>(trace);
  a.Add<Probe>(trace);
  // Create and enable run inside Add, so they follow the order of the calls. The exchange empties
  // the trace for the next check.
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("b create", "b enable", "a create", "a enable"));
  app.Frame();
  // Start and update follow the order in the scene, a before b, and every start comes before the
  // first update.
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a start", "b start", "a update", "b update"));
  a.SetActive(false);
  a.SetActive(true);
  b.Destroy();
  app.Frame();
  // Hiding, showing and destroying call their hooks at once, ahead of the frame. Being shown again
  // brings no second start.
  EXPECT_THAT(trace, ElementsAre("a disable", "a enable", "b disable", "b destroy", "a update"));
}

TEST(Hooks, ATemplateBecomesActiveOnlyWhenWhole) {
  Trace trace;
  const TestApp app;
  Scenes::Root().Instantiate({"t", [&](Object& root) {
                                root.Add<Probe>(trace);
                                root.AddChild("child").Add<Probe>(trace);
                              }});
  // Had each object become active as it was built, "t enable" would come before "child create".
  EXPECT_THAT(trace, ElementsAre("t create", "child create", "t enable", "child enable"));
}

TEST(Lifetime, NothingOfADestroyedOwnerRuns) {
  TestApp app;
  Object& parent = Scenes::Root().AddChild("parent");
  Component& owner = parent.AddChild("child").Add<Component>();
  const Handle<Component> handle(owner);
  int runs = 0;
  const auto run = [&runs] { ++runs; };
  Signal<> signal;
  Spawn(owner, Count(runs, 0.1f));
  owner.StartRoutine(Count(runs, 0.1f));
  // Here the object being scaled is destroyed and the listener lives on; in the next line it is
  // the other way round.
  tween::Scale(owner.GetObject(), 2, 0.1f).OnComplete(Scenes::Root(), run);
  tween::Scale(Scenes::Root(), 1, 0.1f).OnComplete(owner, run);
  tween::Sequence(owner).Append(tween::Scale(parent, 2, 0.1f)).AppendCallback(run);
  signal.Connect(owner, run);
  // Posted before the owner is destroyed but not yet run, so Bind has to look at the owner at the
  // time of the call.
  Dispatcher::Main().Post(Bind(owner, run));

  // Destroys the owner through its parent, which has to count just as much as destroying it
  // directly.
  parent.Destroy();
  EXPECT_FALSE(handle);
  // Ten times the 0.1 s that the routines and tweens above take, so any that survived would have
  // run.
  app.Step(1);
  signal();
  EXPECT_EQ(runs, 0);
}

Routine DestroyOwnObject(Object& object, Trace& trace) {
  co_await NextFrame();
  // The routine goes on to its next co_await after this, so the object's memory has to stay
  // readable until then. It is never resumed after that wait.
  object.Destroy();
  trace.push_back(object.name);
  co_await NextFrame();
  trace.push_back("too late");
}

TEST(Lifetime, ARoutineMayDestroyItsOwner) {
  TestApp app;
  Trace trace;
  Object& object = Scenes::Root().AddChild("still readable");
  Spawn(object, DestroyOwnObject(object, trace));
  app.Step(0.1);
  EXPECT_THAT(trace, ElementsAre("still readable"));
}

Routine Inner(Trace& trace) {
  co_await RealSeconds(0.5f);
  trace.push_back("real");
  co_await EndOfFrame();
  trace.push_back("end of frame");
}

Routine Outer(Trace& trace) {
  co_await Inner(trace);
  co_await Seconds(0.2f);
  trace.push_back("game");
  throw std::runtime_error("oops");
}

TEST(Routines, NestAndWaitOnTheirOwnClocks) {
  TestApp app;
  Log::SetEnabled(false);
  Trace trace;
  // Stops the game clock but not the real one: Inner gets through its RealSeconds, while Outer
  // stays in Seconds(0.2f) however long the app is stepped.
  Time::SetScale(0);
  const RoutineHandle routine = Spawn(Scenes::Root(), Outer(trace));
  app.Step(0.5);
  EXPECT_THAT(trace, ElementsAre("real", "end of frame"));
  app.Step(1);
  Time::SetScale(1);
  // 0.18 of the 0.2 seconds of game time; the step of 0.02 below completes them.
  app.Step(0.18);
  EXPECT_TRUE(routine.IsRunning());
  app.Step(0.02);
  EXPECT_EQ(trace.back(), "game");
  // The exception ends the routine and goes to the log instead of out of Step. The errors are
  // still collected while the log is disabled.
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(Log::Errors(), ElementsAre(testing::HasSubstr("oops")));
}

TEST(Routines, OfAComponentEndWhenItIsHidden) {
  TestApp app;
  Component& component = Scenes::Root().AddChild("a").Add<Component>();
  int started = 0, spawned = 0;
  component.StartRoutine(Count(started, 0.1f));
  Spawn(component, Count(spawned, 0.1f));
  // Ends what StartRoutine began, and showing the component again does not bring it back. Spawn
  // ties a routine to the component's life alone, so that one counts at 0.1, 0.2 and 0.3.
  component.SetActive(false);
  component.SetActive(true);
  app.Step(0.35);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(spawned, 3);
}

TEST(Dispatcher, HandsWorkToTheMainThreadAndOutlivesTheApp) {
  std::optional<TestApp> app(std::in_place);
  const Dispatcher main = Dispatcher::Main();
  bool ranOnMain = false;
  // Joined before the frame, so the work is certain to be queued by then.
  std::thread([&] { main.Post([&] { ranOnMain = main.IsMainThread(); }); }).join();
  app->Frame();
  EXPECT_TRUE(ranOnMain);
  app.reset();
  // The dispatcher is a copy that outlives its app. Work posted now is dropped, and the next app
  // must not pick it up.
  main.Post([] { FAIL(); });
  app.emplace().Frame();
}

TEST(Scenes, ABackgroundLoadHoldsUntilAllowedAndSparesLastingObjects) {
  TestApp app;
  Scenes::Register(0, {"First", [](Object& root) { root.AddChild("Old"), root.AddChild("Kept").KeepAcrossScenes(); }});
  Scenes::Register(1, {"Second", [](Object& root) { root.AddChild("New"); }});
  std::vector<int> notices;
  const Owner listener;
  Scenes::Loaded().Connect(listener, [&](int index) { notices.push_back(index); });
  Scenes::Load(0);
  app.Frame();

  const auto load = Scenes::LoadAsync(*Scenes::IndexOf("Second"));
  // Set before any frame has run, or the scene could be switched first. The load then waits at 0.9
  // with the old scene still in place.
  load->allowActivation = false;
  app.Step(1);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(app.Find("Old"));
  load->allowActivation = true;
  app.Frame();
  EXPECT_TRUE(load->isDone && app.Find("New") && app.Find("Kept") && !app.Find("Old"));
  EXPECT_THAT(notices, ElementsAre(0, 1));
}

TEST(Scenes, ABackgroundLoadLeavesNoRigAndNoGlyphToTheMainThread) {
  TestApp app({.draws = true});
  // The last function names what the scene needs, so that it can be loaded ahead.
  Scenes::Register(1, {"Rigged", [](Object&) {}, [] { return std::vector<std::string>{"Rigs/"}; }});
  Trace loads;
  const Owner listener;
  Loader::Loaded().Connect(listener, [&](std::string_view what) {
    if (what.starts_with("Rigs/") || what == "a glyph") loads.emplace_back(what);
  });
  const auto load = Scenes::LoadAsync(1);
  ASSERT_TRUE(app.StepUntil([&] { return load->isDone; }));
  EXPECT_THAT(loads, IsEmpty()) << "they were read and drawn on the loader threads";

  // Asking for them here would report a load if anything were still left to do.
  EXPECT_TRUE(Resources::GetRig("Rigs/cat"));
  Font::Get().GetGlyph('A', 46);
  Font::Get().GetGlyph('~', 190);
  EXPECT_THAT(loads, IsEmpty()) << "they are ready";
}

// In a window a large letter is drawn on a loader thread, the same letter of a smaller size standing in meanwhile.
TEST(Font, ALargeLetterIsDrawnInTheBackgroundAndADigitIsReady) {
  TestApp app({.draws = true});
  Font& font = Font::Get();
  font.WarmUp();
  // Empties the queue, so that PendingCount below speaks of the large letter alone.
  Loader::FinishAll();
  Platform::Get().isRealTime = true;
  Trace loads;
  const Owner listener;
  Loader::Loaded().Connect(listener, [&](std::string_view what) {
    if (what == "a glyph") loads.emplace_back(what);
  });
  const auto pixels = [](const Font::Glyph& glyph) { return glyph.fill.region.width; };

  // Kept as a reference and compared by address: a glyph has to stay where it is while others are
  // added.
  const Font::Glyph& small = font.GetGlyph('Q', 72);
  EXPECT_EQ(&font.GetGlyph('Q', 190), &small);
  EXPECT_EQ(&font.GetGlyph('Q', 190), &small) << "asked for again before it is drawn";
  ASSERT_TRUE(app.StepUntil([&] { return Loader::PendingCount() == 0; }));
  const Font::Glyph& large = font.GetGlyph('Q', 190);
  EXPECT_NE(&large, &small);
  // 190 is about 2.6 times 72, so twice the width tells the real letter from the one standing in.
  EXPECT_GT(pixels(large), pixels(small) * 2);
  EXPECT_GT(large.outline.region.width, pixels(large));

  // A digit comes in its full size at the first request, with nothing standing in for it.
  EXPECT_GT(pixels(font.GetGlyph('7', 190)), pixels(font.GetGlyph('7', 72)) * 2);
  EXPECT_THAT(loads, IsEmpty());
}

// A large upload gets a frame's budget to itself: it waits while others were finished in the same frame.
TEST(Loader, AHeavyFinishRunsOnlyFirstInItsFrame) {
  TestApp app;
  Trace finished;
  std::atomic<int> worked = 0;
  for (const auto& [name, isHeavy] : {std::pair("light", false), {"heavy", true}, {"other", false}}) {
    // `name` is captured by value because the finish runs after the loop variable has gone.
    Loader::Start([&] { ++worked; }, [&, name] { finished.emplace_back(name); }, [isHeavy] { return isHeavy; });
  }
  while (worked < 3) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // until the workers have also marked them done
  // "light" finishes first, so "heavy" is passed over, but "other" behind it is not held up. In
  // the next call "heavy" comes first and runs.
  Loader::FinishReady();
  EXPECT_THAT(finished, ElementsAre("light", "other"));
  Loader::FinishReady();
  EXPECT_THAT(finished, ElementsAre("light", "other", "heavy"));
}

TEST(Objects, KeepTheirPlaceOnScreenWhenAskedAndCopyTheirLooks) {
  const TestApp app;
  Object& parent = Scenes::Root().AddChild("parent", {1, 2, 3});
  parent.scale = {2, 4};
  Object& child = parent.AddChild("child", {1, 1, 1});
  child.Add<Image>(nullptr, kClear);
  child.SetParent(Scenes::Root(), true);
  // Position times scale plus the parent's place: 1 * 2 + 1 = 3, 1 * 4 + 2 = 6, and 1 + 3 = 4, as
  // depth has no scale.
  EXPECT_EQ(child.position, Vec3(3, 6, 4));
  EXPECT_EQ(child.scale, Vec2(2, 4));
  EXPECT_EQ(child.Copy(parent).Get<Image>()->color, kClear);
}

TEST(ObjectPool, NamesApartReusesAndTakesEffectsBack) {
  TestApp app;
  ObjectPool::Register({"Spark", [](Object&) {}}, 1, 2);
  Object& board = Scenes::Root().AddChild("board", {5, 0, 0});
  Object *first = ObjectPool::Spawn("Spark", {1, 2, 0}, &board), *second = ObjectPool::Spawn("Spark", {}, &board);
  EXPECT_THAT((Trace{first->name, second->name}), ElementsAre("Spark 1", "Spark 2"));
  // The place is given in world units, so the board's own offset of 5 is not added.
  EXPECT_EQ(first->WorldPosition(), Vec3(1, 2, 0));
  // Both allowed objects are out, so the pool gives null.
  EXPECT_FALSE(ObjectPool::Spawn("Spark", {}));
  tween::Scale(*first, 9, 5);
  app.Step(0.6);
  // The tween on `first` has most of its 5 seconds left. It has to be stopped and the scale set
  // back, or the object would come out again still growing.
  for (Object* spark : {first, second}) ObjectPool::Despawn(*spark);
  EXPECT_THAT(board.Children(), IsEmpty());
  ASSERT_EQ(ObjectPool::Spawn("Spark", {}), first);
  app.Frame();
  EXPECT_EQ(first->scale, Vec2(1));
}

}  // namespace
}  // namespace support
