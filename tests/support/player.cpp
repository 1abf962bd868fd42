/*
 * Drives the headless app the way a player would. Objects are looked up by name in the active part
 * of the tree, turned into places on the screen, and touched there with frames run between the
 * finger's steps. The waits are loops that run frames until a condition holds or the engine's
 * clock passes a limit. Find and StepUntil report failure by their result; the methods built on
 * them throw, which ends a test with a message.
 */
#include "support/player.h"

#include <random>

#include "app/game.h"
#include "engine/host/time.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "shell/scene_id.h"

namespace support {
namespace {

HeadlessOptions WithFolders(HeadlessOptions options, const std::string& dataFolder) {
  if (options.dataFolder.empty()) options.dataFolder = dataFolder;
  options.resourceFolder = ResourceFolder();
  return options;
}

Object* FindBelow(const Object& parent, std::string_view path) {
  const std::size_t slash = path.find('/');
  // Walks from the last child to the first and tests a child before what lies below it. An
  // inactive child hides its whole subtree.
  for (int i = parent.ChildCount() - 1; i >= 0; --i) {
    Object& child = parent.Child(i);
    if (!child.IsActive()) continue;
    if (child.name == path) return &child;
    // For "A/B", a child called A is searched for B first; if that fails, the whole path is tried
    // below it, which finds a deeper A. Without a slash, a child of that name has already been
    // returned above, so npos + 1 is never used.
    Object* found = child.name == path.substr(0, slash) ? FindBelow(child, path.substr(slash + 1)) : nullptr;
    if (found || (found = FindBelow(child, path))) return found;
  }
  return nullptr;
}

}  // namespace

// OwnFolder is the first base, so its folder exists before Headless is built with its path, and
// outlives Headless.
TestApp::TestApp(HeadlessOptions options) : Headless(WithFolders(std::move(options), ownFolder.path)) {}

Object* TestApp::Find(const std::string& name) {
  Object* lasting = FindBelow(SceneTree::Get().Lasting(), name);  // overlays lie above the scene
  return lasting ? lasting : FindBelow(Scenes::Root(), name);
}

Object& TestApp::Get(const std::string& name) {
  Object* object = Find(name);
  if (!object) throw std::runtime_error("nothing called " + name + " is shown");
  return *object;
}

Vec2 TestApp::CenterOf(const Object& object) {
  const std::optional<Rect> rect = RectOf(object);
  return rect ? rect->Center() : PlaceOf(object.WorldPosition());
}

bool TestApp::ShowsText(const std::string& text) {
  return std::ranges::any_of(FindAll<Text>(), [&](const Text* label) { return label->text == text; });
}

void TestApp::TapAt(Vec2 place, int finger) {
  Down(finger, place);
  Frame();
  Up(finger);
  Frame();
}

void TestApp::Tap(const Object& object) {
  const Vec2 place = CenterOf(object);
  if (!Rect{Vec2(0), Screen::Size()}.Contains(place)) throw std::runtime_error(object.Path() + " is off the screen");
  // WidgetAt counts y from the opposite edge: on a screen 960 high, a touch at 100 is looked up at
  // 860. Comparing with the widget in the object's parents lets a label inside a button be tapped.
  // Both are null when neither has a widget, and the tap goes ahead.
  const Widget* front = WidgetAt({place.x, Screen::Size().y - place.y});
  if (front != object.GetInParents<Widget>()) {
    throw std::runtime_error(object.Path() + " is covered by " + (front ? front->GetObject().Path() : "a mask"));
  }
  TapAt(place);
}

void TestApp::Drag(Vec2 from, Vec2 to, double seconds) {
  Down(0, from);
  Frame();
  for (const double start = Time::RealNow(); Time::RealNow() < start + seconds; Frame()) {
    Move(0, Lerp(from, to, static_cast<float>((Time::RealNow() - start) / seconds)));
  }
  // The loop stops short of the full way, so this lands the finger exactly on `to`. With zero
  // seconds the loop body is skipped, and with it the division.
  Move(0, to);
  Frame();
  Up(0);
  Frame();
}

bool TestApp::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the time, so one that already holds costs no frame, and one met
  // by the last frame still counts.
  for (const double end = Time::RealNow() + seconds; !condition(); Frame()) {
    if (Time::RealNow() >= end) return false;
  }
  return true;
}

Object& TestApp::WaitFor(const std::string& name, double seconds) {
  // The result can be dropped: after a timeout, Get throws with the missing name.
  StepUntil([&] { return Find(name) != nullptr; }, seconds);
  return Get(name);
}

void TestApp::WaitForScene(int index, double seconds) {
  if (StepUntil([=] { return Scenes::ActiveIndex() == index; }, seconds)) return;
  throw std::runtime_error("still in scene " + std::to_string(Scenes::ActiveIndex()) + ", not " +
                           std::to_string(index));
}

void TestApp::ReachHome() { WaitForScene(Harlune::SceneID::MenuHome); }

void TestApp::ChooseAtHome(const std::string& button) {
  ReachHome();
  Step(0.8);
  Tap(button);
}

void TestApp::FollowBrokenContentNotice(const std::string& what) {
  WaitFor("OK");
  if (!ShowsText("This " + what + " can't be played. Let's go back home.")) throw std::runtime_error("another notice");
  Tap("OK");
  ReachHome();
}

void TestApp::UseUnevenFrames(int fps, bool hitches) {
  // Seeding with the rate makes each run repeat the same frames. A hitch comes once in fps * 7
  // draws on average, 420 at 60 fps, which is about every seven seconds. Other frames last 0.5 to
  // 1.5 of the nominal time, 8.3 to 25 ms at 60 fps.
  frameDuration = [=, random = std::minstd_rand(fps)]() mutable {
    if (hitches && random() % (fps * 7) == 0) return 0.2;
    return (0.5 + static_cast<double>(random() % 1001) / 1000) / fps;
  };
}

Player::Player(HeadlessOptions options, const Action& prepare) : TestApp(std::move(options)) {
  Harlune::StartGame();
  if (prepare) prepare();
}

}  // namespace support
