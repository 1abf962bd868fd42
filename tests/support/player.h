#pragma once

#include "engine/host/headless.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "support/folders.h"

namespace support {

using namespace engine;

// Holds the data folder of an app that was not given one.
struct OwnFolder {
  TempFolder ownFolder;
};

// An app with the game's resources and an empty scene, and a finger to use it with. One at a time; to restart, end it
// and make another on the same `dataFolder`. What cannot be done throws, which fails a test.
class TestApp : private OwnFolder, public Headless {
 public:
  explicit TestApp(HeadlessOptions options = {});

  // The last active object of that name, which is the one in front. "A/B" is a B somewhere below an A.
  static Object* Find(const std::string& name);
  static Object& Get(const std::string& name);
  static Vec2 CenterOf(const Object& object);
  static bool ShowsText(const std::string& text);

  void TapAt(Vec2 place, int finger = 0);
  // Throws when a touch on the object's centre would be taken by something else.
  void Tap(const Object& object);
  void Tap(const std::string& name) { Tap(Get(name)); }
  void Drag(Vec2 from, Vec2 to, double seconds = 0.25);

  // False when `seconds` pass first.
  bool StepUntil(const std::function<bool()>& condition, double seconds = 30);
  Object& WaitFor(const std::string& name, double seconds = 30);
  void WaitForScene(int index, double seconds = 30);
  // Waits for the home menu, as after the launch.
  void ReachHome();
  // Waits for the home menu to settle, and taps that button of it.
  void ChooseAtHome(const std::string& button);
  // Waits for the notice that this `what` can't be played, and follows it home.
  void FollowBrokenContentNotice(const std::string& what);
  // Frames of that rate on average, each up to half off, with a 200 ms hitch now and then if asked.
  void UseUnevenFrames(int fps, bool hitches);
};

// The real game from its launch. `prepare` runs first, to script services or replace resources.
class Player : public TestApp {
 public:
  explicit Player(HeadlessOptions options = {}, const Action& prepare = nullptr);
};

}  // namespace support
