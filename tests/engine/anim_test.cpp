/*
 * Steps a test app through set lengths of time and checks where tweens, repeated feedback and
 * skeleton tracks leave their objects. Each expected value follows from the time stepped so far.
 * Restarting, completing and playing are also checked before the next step, since they must take
 * effect at once.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/log.h"
#include "engine/storage/resources.h"
#include "support/player.h"

namespace support {
namespace {

TEST(Tweens, LandExactlyWithEveryEaseOnUnevenFrames) {
  TestApp app;
  app.UseUnevenFrames(30, true);
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    Object& object = Scenes::Root().AddChild("o", {0.1f, 0.7f, 0});
    int completions = 0;
    tween::LocalMove(object, {3.3f, -1.9f, 0.2f}, 0.37f).SetEase(static_cast<Ease>(ease)).OnComplete(object, [&] {
      ++completions;
    });
    tween::PunchScale(object, Vec2(0.2f), 0.3f);
    app.Step(1);
    // The tween need not end on a frame, so the last frame has to set the target itself; a value
    // merely close to it fails here.
    EXPECT_EQ(object.position, Vec3(3.3f, -1.9f, 0.2f)) << ease;
    EXPECT_EQ(object.scale, Vec2(1));
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(Eased(static_cast<Ease>(ease), 0.999f), 1, 0.02f) << ease;
  }
}

TEST(Tweens, ASequenceChainsJoinsLoopsAndRestarts) {
  TestApp app;
  Object& object = Scenes::Root().AddChild("o");
  int calls = 0;
  const Tween sequence = tween::Sequence(object)
                             .Append(tween::LocalMoveX(object, 10, 1).SetEase(Ease::Linear))
                             .AppendInterval(1)
                             .Append(tween::LocalMoveX(object, 30, 1).SetEase(Ease::Linear))
                             .Join(tween::Rotate(object, 720, 1).SetEase(Ease::Linear))
                             .AppendCallback([&] { ++calls; })
                             .SetLoops(2)
                             .KeepWhenDone();
  // One loop takes 3 seconds: move, wait, then move and turn together. At 2.5 the second move is
  // half done, 10 to 30 giving 20, and the turn is at 360. At 3.5 the second loop is half a second
  // in, with the rotation back at its start.
  app.Step(2.5);
  EXPECT_NEAR(object.position.x, 20, 0.01);
  EXPECT_NEAR(object.rotation, 360, 0.1);
  app.Step(1);
  EXPECT_NEAR(object.position.x, 5, 0.01);
  EXPECT_EQ(object.rotation, 0);
  app.Step(3);
  EXPECT_EQ(calls, 2);
  sequence.Restart();
  EXPECT_EQ(object.position.x, 0);
  EXPECT_TRUE(sequence.IsPlaying());
}

TEST(Tweens, KillStopsAndCompleteFinishes) {
  TestApp app;
  Object& object = Scenes::Root().AddChild("o");
  int completions = 0;
  const auto start = [&] { tween::Jump(object, {4, 0, 0}, 3, 1).OnComplete(object, [&] { ++completions; }); };
  start();
  app.Step(0.5);
  KillTweens(object);
  app.Step(1);
  EXPECT_NEAR(object.position.y, 3, 0.01);
  EXPECT_EQ(completions, 0);
  start();
  CompleteTweens(object);
  EXPECT_EQ(object.position, Vec3(4, 0, 0));
  app.Step(2);
  EXPECT_EQ(completions, 1);
}

TEST(Feedback, DoesNotPileUp) {
  TestApp app;
  Object& object = Scenes::Root().AddChild("o");
  auto& feedback = object.Add<Feedback>([&] { return tween::PunchScale(object, Vec2(0.5f), 0.4f); });
  // Each play comes 0.05 seconds after the last, inside its 0.4 second punch. A punch that took
  // the scale it found as its rest would leave the object the wrong size.
  for (int i = 0; i < 5; ++i, app.Step(0.05)) feedback.Play();
  app.Step(1);
  EXPECT_EQ(object.scale, Vec2(1));
}

TEST(Skeleton, PosesItsBonesByTrackTime) {
  TestApp app;
  Resources::Override("base.rig.json",
                      R"({"beat": 0.5, "bones": [{"name": "arm"}, {"name": "paw", "parent": "arm", "x": 50}]})");
  Resources::Override("wave.rig.json", R"({"extends": ["base"], "bones": [{"name": "paw", "x": 100}], "animations": {
      "wave": {"beats": 4, "tracks": [{"bone": "arm", "set": "rotation", "period": 4, "keys": [[0, 0], [2, 180]]}]}}})");
  auto& skeleton = Scenes::Root().AddChild("figure", {5, 0, 0}).Add<Skeleton>(Resources::GetRig("wave"));
  const auto pawIsAt = [&](Vec2 place) { return Length(Vec2(skeleton.BoneWorldPosition("paw")) - place) < 0.01f; };
  EXPECT_EQ(skeleton.Duration("wave"), 2);
  EXPECT_TRUE(pawIsAt({6, 0}));
  // One second is beat 2, where the arm has turned 180 degrees: the paw, 100 rig units or 1 world
  // unit out, goes from 5 + 1 to 5 - 1.
  skeleton.Play("wave", true, 1);
  EXPECT_TRUE(pawIsAt({4, 0}));
  // Half a second at triple speed adds 1.5 to 1, and 2.5 wraps at the 2 second length to 0.5: beat
  // 1, a quarter turn.
  skeleton.timeScale = 3;
  app.Step(0.5);
  EXPECT_TRUE(pawIsAt({5, 1}));

  Log::SetEnabled(false);
  Resources::Override("bad.rig.json", R"({"bones": [{"name": "a", "parent": "nobody"}]})");
  EXPECT_FALSE(Resources::GetRig("bad"));
  EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("nobody")));
}

}  // namespace
}  // namespace support
