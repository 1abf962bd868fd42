/*
 * Checks how panels, popups and canvases adapt to screen sizes and notches. Each test starts a
 * TestApp with a chosen size, sets Platform's safe area where it matters, and compares the
 * resulting rectangles, anchors or scale factors with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "kit/layout.h"
#include "shell/screen/canvas_auto_scaler.h"
#include "shell/screen/custom_safe_area.h"
#include "shell/screen/ui_extensions.h"
#include "shell/screen/ui_fix_notch_manager.h"
#include "support/player.h"

namespace Harlune {
namespace {

using support::TestApp;

TEST(ScreenFitting, APanelFollowsTheSafeAreaExceptAtTheBottom) {
  TestApp app({.size = {1080, 2400}});
  Object& canvas = kit::ScreenCanvas(Scenes::Root(), "Canvas");
  Object& panel = SafeAreaPanel(canvas);
  auto& safeArea = *panel.Get<CustomSafeArea>();
  EXPECT_EQ(panel.LocalRect(), canvas.LocalRect());

  // The left inset gives an anchor of 54 / 1080 = 0.05 and the top one 2320 / 2400. The bottom
  // inset of 60 leaves the lower anchor at 0, though the height query reports it as 60 / 2400 *
  // 1920 = 48.
  Platform::Get().safeArea = {{54, 60}, {1080, 2320}};
  EXPECT_FLOAT_EQ(safeArea.GetHeightBottomSafeArea(Camera::Main()), 48);
  EXPECT_NEAR(safeArea.GetHeightTopSafeArea(Camera::Main()), 0.64, 1e-4);
  EXPECT_EQ(panel.anchorMin, Vec2(0.05f, 0));
  EXPECT_EQ(panel.anchorMax, Vec2(1, 2320.0f / 2400));

  // A hand-made anchor outlives Refresh() as long as the safe area stays the same.
  panel.anchorMin.x = 0.3f;
  safeArea.Refresh();
  EXPECT_EQ(panel.anchorMin.x, 0.3f) << "nothing has changed";

  const Object& loose = canvas.AddChild("Loose").Add<CustomSafeArea>(false, false).GetObject();
  EXPECT_EQ(loose.LocalRect(), canvas.LocalRect());
}

TEST(ScreenFitting, APopUpReachesUnderTheNotchAndItsContentDoesNot) {
  TestApp app({.size = {540, 1200}});
  Platform::Get().safeArea.max.y = 1160;
  const UIFixNotchManager& notch = UIFixNotchManager::Instance();
  // The cut of 40 pixels is 80 canvas units at this screen's scale of 0.5, hence 1000 - 80.
  EXPECT_NEAR(notch.RectHeightSafe(1000), 920, 0.01);

  Object& canvas = kit::ScreenCanvas(Scenes::Root(), "Canvas");
  Object& safe = SafeAreaPanel(canvas);
  Object& popUp = kit::Group(safe, "Popup", kit::kFill);
  Object& content = kit::Group(popUp, "Content", kit::kFill);
  notch.FixPopUp(&popUp, &content);
  EXPECT_NEAR(popUp.WorldRect().max.y, canvas.WorldRect().max.y, 1e-3);
  EXPECT_NEAR(content.WorldRect().max.y, safe.WorldRect().max.y, 1e-3);
  EXPECT_NEAR(content.WorldRect().min.y, canvas.WorldRect().min.y, 1e-3);
}

TEST(ScreenFitting, ATabletKeepsTheDesignHeightAndAPhoneItsWidth) {
  struct Case {
    Int2 size;
    bool manual;
    float factor;
  };
  // The widest screen, 1536 by 2048, scales by height; 1200 by 1920 still goes by width, 1200 /
  // 1080. The manual case keeps the match of 0.5, which blends a width ratio of 1 and a height
  // ratio of 4 into 2.
  for (const Case& screen : {Case{{1536, 2048}, false, 2048.0f / 1920},
                             {{1200, 1920}, false, 1200.0f / 1080},
                             {{540, 1200}, false, 0.5f},
                             {{1080, 7680}, true, 2}}) {
    TestApp app({.size = screen.size});
    Canvas& canvas = *kit::ScreenCanvas(Scenes::Root(), "Canvas").Get<Canvas>();
    canvas.SetMatch(0.5f);
    canvas.GetObject().Add<CanvasAutoScaler>(screen.manual);
    EXPECT_FLOAT_EQ(UIExtensions::GetScaleFactor(canvas), screen.factor);
  }
}

TEST(ScreenFitting, ConvertsWorldPositionsForACanvas) {
  TestApp app({.size = {540, 1200}});
  const Canvas& canvas = *kit::ScreenCanvas(Scenes::Root(), "Canvas").Get<Canvas>();
  EXPECT_NEAR(Length(Vec2(UIExtensions::WorldToUISpace(canvas, {2, -3, 5})) - Vec2(2, -3)), 0, 1e-4);
  // The far-off x of 99 ends at the canvas edge, 540 units from the middle, while 4.8 world units
  // up become 600.
  EXPECT_NEAR(Length(UIExtensions::UIToWorldPosition(canvas, Camera::Main(), {99, 4.8f, 0}) - Vec2(540, 600)), 0, 0.01);
}

}  // namespace
}  // namespace Harlune
