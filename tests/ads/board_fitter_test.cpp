/*
 * Checks how the ad fitter lays out a screen: first the board it builds itself on three screen
 * shapes, then one built by hand whose reserved ad strips it must give back once the ad status
 * changes. The fitter acts on that event only while it is enabled.
 */
#include "ads/ads_app.h"
#include "ads/banner_auto_resize.h"
#include "core/events/event_dispatcher.h"
#include "engine/render/camera.h"
#include "kit/layout.h"

namespace Harlune {
namespace {

using kit::Anchor;

TEST(BoardFitter, TheBoardIsTheWholeScreenOnEveryShape) {
  for (const Int2 size : {Int2(540, 960), Int2(540, 1200), Int2(720, 960)}) {
    TestApp app({.size = size});
    const auto& fitter = UIBannerAutoResize::AddTo(kit::ScreenCanvas(Scenes::Root(), "HUD"));
    app.Frame();
    // PlaceOf counts y downwards, so the lower left corner of the board is at (0, height).
    EXPECT_NEAR(Length(app.PlaceOf(fitter.Board().WorldRect().min) - Vec2(0, size.y)), 0, 0.01);
    EXPECT_NEAR(Length(app.PlaceOf(fitter.Board().WorldRect().max) - Vec2(size.x, 0)), 0, 0.01);
    EXPECT_NEAR(fitter.BottomAd().WorldPosition().y, -Camera::Main().orthographicSize, 0.001);
  }
}

TEST(BoardFitter, KeepsItsLayoutUntilTheAdStatusChanges) {
  for (const bool hidesTop : {true, false}) {
    AdsApp app;
    app.Start(hidesTop ? "{}" : R"({"BannerDisableDisplay": false})");
    Object& canvas = kit::ScreenCanvas(Scenes::Root(), "HUD");
    // The 250 off the height is 100 for the top strip plus 150 for the bottom one, and the lift of
    // 25 is half their difference.
    Object& board = kit::Group(canvas, "Board", {Anchor::Fill, {5, 25}, {-40, -250}});
    Object& top = kit::Group(canvas, "Top", {Anchor::Top, {}, {320, 100}});
    Object& bottom = kit::Group(canvas, "Bottom", {Anchor::Bottom, {}, {320, 150}});
    Object& filler = kit::Group(canvas, "Filler");
    auto& fitter =
        canvas.Add<UIBannerAutoResize>(UIBannerAutoResize::View{*canvas.Get<Canvas>(), board, top, bottom, &filler});
    app.Frame();
    EXPECT_EQ(top.IsActive(), !hidesTop);
    EXPECT_FALSE(filler.IsActive());

    fitter.SetEnabled(false);
    PostEvent(app, HLEventID::AdsStatusChange);
    EXPECT_EQ(board.size, Vec2(-40, -250));
    fitter.SetEnabled(true);
    PostEvent(app, HLEventID::AdsStatusChange);
    EXPECT_EQ(board.size, Vec2(-40, 0));
    EXPECT_EQ(board.position, Vec3(5, 0, 0));
    EXPECT_EQ(top.size + bottom.size, Vec2(0));
  }
}

}  // namespace
}  // namespace Harlune
