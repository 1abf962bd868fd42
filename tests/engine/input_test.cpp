/*
 * Feeds touches, wheel turns and typing to a TestApp and checks what buttons, colliders, a
 * recycling list and a text field make of them. Input waits until a frame handles it, so where
 * each test runs its frames decides what falls together. Two further tests cover physics queries
 * and the canvas size.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text_field.h"
#include "kit/controls.h"
#include "support/player.h"

namespace support {
namespace {

namespace kit = Harlune::kit;
using testing::ElementsAre;

// The middle of a screen of 540 by 960.
constexpr Vec2 kMiddle{270, 480};

struct Touches : testing::Test {
  TestApp app;
  // Needs the scene root, so it is declared after `app`.
  Object& canvas = kit::ScreenCanvas(Scenes::Root(), "Canvas");
};

TEST_F(Touches, APressAndReleaseWithinOneFrameIsATap) {
  int clicks = 0;
  kit::Button(canvas, "Go", {}).OnClick(canvas, [&] { ++clicks; });
  // Both taps are queued before any frame runs, and neither may be lost or merged with the other.
  for (int i = 0; i < 2; ++i) {
    app.Down(0, kMiddle);
    app.Up(0);
  }
  app.Step(0.1);
  EXPECT_EQ(clicks, 2);
  app.Drag(kMiddle, {10, 10});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Touches, ReachAColliderOnlyThroughTheSpotlightsHole) {
  std::string events;
  auto& collider = Scenes::Root().AddChild("Board").Add<Collider>(Vec2(100));
  collider.down.Connect(collider, [&](const Touch&) { events += "d"; });
  collider.held.Connect(collider, [&](const Touch&) { events += "h"; });
  collider.up.Connect(collider, [&](const Touch&) { events += "u"; });
  kit::Spotlight(canvas);

  // Finger 1 lands beside the hole and is checked alone; finger 0 then goes through it.
  app.Down(1, {20, 20});
  app.Frame();
  EXPECT_TRUE(Input::IsPointerOverUI());
  app.Down(0, kMiddle);
  app.Frame();
  // The first frame brings "d" and this one "h"; the release adds "u" a frame later. Finger 1 adds
  // nothing to the events.
  app.Frame();
  EXPECT_THAT(Input::BoardTouches(), ElementsAre(testing::Field(&Touch::fingerId, 0)));
  app.Up(0);
  app.Up(1);
  app.Frame();
  EXPECT_EQ(events, "dhu");
}

TEST_F(Touches, AnAppPauseLetsGoWithoutClicking) {
  kit::Button(canvas, "Go", {}).OnClick(canvas, [] { FAIL(); });
  app.Down(0, kMiddle);
  app.Frame();
  app.Pause();
  // No release was ever sent: the pause itself ends the touch, as Canceled, so the button does not
  // count it as a click.
  app.Resume();
  app.Frame();
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Canceled);
}

TEST_F(Touches, AListRecyclesItsRowsAndADragIsNoClick) {
  auto& list = kit::Group(canvas, "List", {.size = {800, 1000}}).Add<RecyclingList>();
  std::vector<std::string> clicked;
  // The handler reads the name when clicked. Rows are used again for other indexes, so a name
  // copied while the row was built would be out of date.
  const Template row{"Row",
                     [&](Object& root) { root.Add<Button>().OnClick(root, [&] { clicked.push_back(root.name); }); }};
  list.SetSource(list, {[] { return 100; }, [](int) { return 200.0f; },
                        [&](int index) {
                          Object& taken = list.TakeRow(row);
                          taken.name = std::to_string(index);
                          return &taken;
                        }});
  list.Reload();
  app.TapAt(kMiddle);
  app.Drag({270, 700}, {270, 300});
  // The canvas has two units to a pixel here, so a drag of 400 pixels moves the list by about 800.
  EXPECT_GT(list.Offset(), 700);
  InputQueue::Get().Wheel(kMiddle, -1000);
  app.Step(3);
  app.TapAt(kMiddle);
  app.TapAt({270, 200});  // a row would be here, but for the mask
  // The view is 1000 high and its middle 500 down, inside row 2 (400 to 600). At the end the
  // offset is 100 * 200 - 1000 = 19000, and 19500 lies in row 97.
  EXPECT_THAT(clicked, ElementsAre("2", "97"));
  // Five rows of 200 fill the view, and a sixth is needed when the first and the last are both
  // cut.
  EXPECT_LE(list.Content().ChildCount(), 6);
}

TEST_F(Touches, AFieldTakesTypingOnlyAfterAClick) {
  Object& object = kit::Group(canvas, "Field", {.size = {400, 100}});
  auto& field = object.Add<TextField>(kit::Label(object, ""));
  app.Type("no");
  app.Frame();
  app.Tap("Field");
  // A backspace takes a whole character, though é has two bytes in UTF-8: "café" becomes "caf",
  // then "ca", then "cat". The newline ends the typing, so the next "no" is not taken.
  app.Type("café\b\bt\n");
  app.Frame();
  app.Type("no");
  app.Frame();
  EXPECT_EQ(field.Value(), "cat");
}

TEST(Physics, FindsTheFirstColliderOfItsLayers) {
  const TestApp app;
  // The upper box spans 3 to 5 in height; the lower one is shifted up by 1 and spans 0 to 2.
  auto& upper = Scenes::Root().AddChild("upper", {0, 4, 0}).Add<Collider>(Vec2(2), Vec2(0), 256);
  auto& lower = Scenes::Root().AddChild("lower").Add<Collider>(Vec2(2), Vec2(0, 1), 1);
  EXPECT_EQ(Physics::Linecast({0, 9}, {0.001f, -9}), &upper);
  EXPECT_EQ(Physics::Linecast({0, 9}, {0.001f, -9}, 1), &lower);
  // Stops at 5.1, just short of the upper box.
  EXPECT_EQ(Physics::Linecast({0, 9}, {0, 5.1f}), nullptr);
  EXPECT_EQ(Physics::OverlapCircle({1.4f, 1}, 0.5f), &lower);
  // The corner at (1, 2) is about 0.57 away, farther than the radius, though the square around the
  // circle does overlap the box.
  EXPECT_EQ(Physics::OverlapCircle({1.4f, 2.4f}, 0.5f), nullptr);
}

TEST(Canvas, HoldsTheDesignSizeOnEveryShape) {
  // The canvas is never smaller than 1080 by 1920 either way: a taller screen adds height, a wider
  // one adds width.
  const std::pair<Int2, Vec2> cases[] = {
      {{540, 960}, {1080, 1920}}, {{540, 1200}, {1080, 2400}}, {{720, 960}, {1440, 1920}}};
  for (const auto& [screen, expected] : cases) {
    const TestApp app({.size = screen});
    Object& canvas = kit::ScreenCanvas(Scenes::Root(), "Canvas");
    EXPECT_LT(Length(canvas.size - expected), 0.01f);
    // At two units to a pixel, 100 and 60 units in from the corner are 50 and 30 pixels.
    const Object& corner = kit::Group(canvas, "Corner", {.anchor = kit::Anchor::TopRight, .offset = {-100, -60}});
    EXPECT_LT(Length(app.PlaceOf(corner.WorldPosition()) - Vec2(screen.x - 50, 30)), 0.01f);
  }
}

}  // namespace
}  // namespace support
