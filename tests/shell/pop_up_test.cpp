/*
 * Tests what lies above the scenes: pop-ups with their hooks, stacking, scaling and animations,
 * the busy overlay, and the localized terms. Pop-up tests build a layer under the scene root and
 * ask its manager for templates; a template's name decides whether a new object is made or the
 * earlier one is shown again. Time moves only when a test steps the app, so animations and
 * timeouts can be checked at chosen moments.
 */
#include <gmock/gmock.h>

#include "engine/host/time.h"
#include "kit/controls.h"
#include "shell/script_localization.h"
#include "shell/ui_loading_screen.h"
#include "shell/views/pop_up_layer.h"
#include "support/player.h"

namespace Harlune {
namespace {

using support::TestApp;
using testing::ElementsAre;

// Tells which of its hooks ran.
class Probe : public UIPopUp {
 public:
  void UpdateView() override { calls.emplace_back("update"); }
  // Notes only closes by the back button, then passes the call on, since the base class does the
  // actual closing.
  void ClosePopUp(bool hasSound, bool closeByButtonBack) override {
    if (closeByButtonBack) calls.emplace_back("back");
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
  }

  std::vector<std::string> calls;

 private:
  void OnFirstShow() override {
    UIPopUp::OnFirstShow();
    calls.emplace_back("first");
  }
  void TrackingShowPopup() override { calls.emplace_back("shown"); }
  void TrackingClosePopup() override { calls.emplace_back("closed"); }
};

// Gives a template whose root carries a Probe and a panel with a close button. Two calls with the
// same name count as the same pop-up for the manager.
Template ProbeTemplate(std::string name) {
  return {std::move(name), [](Object& root) {
            root.Add<Probe>().SetCloseButton(kit::CloseButton(kit::Panel(root, {.size = {600, 600}})));
          }};
}

TEST(PopUps, AreMadeOnceAndRunTheirHooksAtEveryShow) {
  TestApp app;
  UIPopUpManager& popUps = BuildPopUpLayer(Scenes::Root());
  Probe& probe = popUps.CreatePopUp<Probe>(ProbeTemplate("A"));
  popUps.CreatePopUp(ProbeTemplate("A"));  // already shown
  app.Tap("Close");
  EXPECT_FALSE(popUps.IsAnyPopupActive());

  EXPECT_EQ(&popUps.CreatePopUp<Probe>(ProbeTemplate("A")), &probe);
  app.Tap("Close");
  // "first" stands once for two shows. The request made while the pop-up was already up left no
  // trace, or a second "update" would come before the first "closed".
  EXPECT_THAT(probe.calls, ElementsAre("first", "update", "shown", "closed", "update", "shown", "closed"));
  EXPECT_THROW(popUps.CreatePopUp("no/such/popup"), std::logic_error);
}

TEST(PopUps, StackInTheOrderOfUseAndShareTheDimmer) {
  TestApp app;
  UIPopUpManager& popUps = BuildPopUpLayer(Scenes::Root());
  Probe& older = popUps.CreatePopUp<Probe>(ProbeTemplate("A"), PopUpAppearType::None, 0.4f, Vec3(0), true, true);
  Object& newer = popUps.CreatePopUp(ProbeTemplate("B"));
  // Asking for A again raises it above B, whose close button is then covered.
  popUps.CreatePopUp(ProbeTemplate("A"));
  EXPECT_THROW(app.Tap("B/Close"), std::runtime_error) << "A lies on top again";

  popUps.CloseNewestPopUp();
  // A was on top, so it is the one closed, and by way of the back button.
  EXPECT_THAT(older.calls, testing::Contains("back"));
  EXPECT_TRUE(newer.IsActive());
  // An object that the manager did not create is left alone, and a null pointer is accepted.
  Object& stranger = Scenes::Root().AddChild("Stranger");
  popUps.DisablePopUp(&stranger);
  popUps.DisablePopUp(nullptr);
  EXPECT_TRUE(stranger.IsActive());
  EXPECT_TRUE(app.Find("Dimmer"));

  app.Tap("B/Close");
  EXPECT_FALSE(app.Find("Dimmer"));
}

TEST(PopUps, ShrinkOnWideScreensUnlessTheyKeepTheirScale) {
  // The expected scales fit 9:16 divided by the screen's own ratio, with 1 as the upper limit:
  // 1536x2048 gives 0.5625 / 0.75 = 0.75, while 1080x2400 would give 1.25 and stays at 1.
  for (const auto& [size, scale] :
       {std::pair{Int2(1080, 1920), 1.0f}, {Int2(1080, 2400), 1.0f}, {Int2(1536, 2048), 0.75f}}) {
    TestApp app({.size = size});
    UIPopUpManager& popUps = BuildPopUpLayer(Scenes::Root());
    EXPECT_FLOAT_EQ(popUps.CreatePopUp(ProbeTemplate("Fitted"), false, false).scale.x, scale);
    EXPECT_FLOAT_EQ(popUps.CreatePopUp(ProbeTemplate("Fitted"), true, false).scale.x, scale);
    // Only the last flag differs from the call before; it keeps the scale at 1 even on the wide
    // screen.
    Object& kept = popUps.CreatePopUp(ProbeTemplate("Kept"), true, true);
    EXPECT_EQ(kept.scale, Vec2(1));
    EXPECT_EQ(kept.Parent()->name, "Full board");
  }
}

TEST(PopUps, AppearInFiveWaysAndEndInPlaceEvenWhenAskedForAgainHalfway) {
  struct Case {
    PopUpAppearType type;
    float y, scale;  // at the start
  };
  using enum PopUpAppearType;
  for (const Case& way : {Case{None, 0, 1},
                          {MoveDownToUp, -1000, 1},
                          {MoveUpToDown, 1500, 1},
                          {ScaleSmallToBig, 0, 0.7f},
                          {ScaleFromButton, 500, 0.2f}}) {
    SCOPED_TRACE(static_cast<int>(way.type));
    TestApp app;
    UIPopUpManager& popUps = BuildPopUpLayer(Scenes::Root());
    // The first pass stops 0.1 s into a 0.4 s animation, so the second request comes halfway and
    // must start again from the same place and scale. Its 0.45 s then run past the end.
    for (const double seconds : {0.1, 0.45}) {
      const Object& popUp = popUps.CreatePopUp(ProbeTemplate("A"), way.type, 0.4f, Vec3(2, 5, 0));
      EXPECT_NEAR(popUp.position.y, way.y, 0.1);
      EXPECT_FLOAT_EQ(popUp.scale.x, way.scale);
      app.Step(seconds);
    }
    EXPECT_NEAR(Length(app.Get("A").position), 0, 0.01);
    EXPECT_EQ(app.Get("A").scale, Vec2(1));
  }
}

TEST(PopUps, OneThatShrankIntoAButtonComesBackWhole) {
  TestApp app;
  UIPopUpManager& popUps = BuildPopUpLayer(Scenes::Root());
  Object& popUp = popUps.CreatePopUp(ProbeTemplate("A"));
  // After 0.3 s of 0.4 the pop-up is small but still active; at 0.5 s it has been hidden.
  popUps.ClosePopupFromButton(popUp, 0.4f, {2, 5, 0});
  app.Step(0.3);
  EXPECT_LT(popUp.scale.x, 0.3f);
  EXPECT_TRUE(popUp.IsActive());
  app.Step(0.2);
  EXPECT_FALSE(popUp.IsActive());

  popUps.CreatePopUp(ProbeTemplate("A"));
  EXPECT_EQ(popUp.scale, Vec2(1));
  EXPECT_EQ(popUp.position, Vec3(0));

  popUps.ClosePopupFromButton(popUp, 0.4f, {2, 5, 0});
  app.Step(0.2);
  // This comes 0.2 s into the shrinking. The close must be dropped, or it would hide the pop-up
  // within the 0.5 s that follow.
  popUps.CreatePopUp(ProbeTemplate("A"), PopUpAppearType::None, 0.4f, Vec3(0), true, true);
  app.Step(0.5);
  EXPECT_TRUE(popUp.IsActive());
  EXPECT_TRUE(app.Find("Dimmer")) << "asked for again halfway, it gets its dimmer";
}

TEST(PopUps, ANotificationRunsItsActionOnceHiddenAndTheActionMayShowAnother) {
  TestApp app;
  UIPopUpManager& popUps = BuildPopUpLayer(Scenes::Root());
  int runs = 0;
  // The action opens the next notification while the first is still finishing its close, which
  // must not take the new one down too. "Two" has no action, so its OK leaves the count at 1.
  popUps.CreateNotificationPopUp("One", "first", [&] {
    EXPECT_FALSE(popUps.IsAnyPopupActive());
    popUps.CreateNotificationPopUp("Two", "second");
    ++runs;
  });
  for (const char* text : {"first", "second"}) {
    app.Step(0.5);
    EXPECT_TRUE(app.ShowsText(text));
    app.Tap("OK");
  }
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(popUps.IsAnyPopupActive());
}

TEST(BusyOverlay, CyclesItsDotsAndGivesUpAfterTenSecondsOfRealTime) {
  TestApp app;
  UILoadingScreen& busy = UILoadingScreen::Instance();
  // With the game's time stopped, only a count in real time can bring on the timeout.
  Time::SetScale(0);
  int failures = 0;
  busy.OnLoadingScreen([] { FAIL(); }, [&] { ++failures; }, false);
  // Puts each look in the middle of a 0.3 s dot step: 0.15, 0.45, 0.75, 1.05 and 1.35 s. The fifth
  // look finds the cycle back at its start.
  app.Step(0.15);
  for (const char* text : {"Loading ", "Loading .", "Loading ..", "Loading ...", "Loading "}) {
    EXPECT_TRUE(app.ShowsText(text)) << text;
    app.Step(0.3);
  }
  // 1.65 s have gone by, which at 100 degrees a second makes -165.
  EXPECT_NEAR(app.Get("Spinner").rotation, -165, 5);
  // Leads to 9.75 s, just short of the limit; the next step leads to 10.15 s.
  app.Step(8.1);
  EXPECT_TRUE(busy.IsLoading());
  app.Step(0.4);
  EXPECT_FALSE(busy.IsLoading());
  EXPECT_EQ(failures, 1);
}

TEST(BusyOverlay, BlocksTouchesUntilItIsCancelled) {
  TestApp app;
  kit::Button(kit::ScreenCanvas(Scenes::Root(), "HUD"), "Behind", {});
  UILoadingScreen& busy = UILoadingScreen::Instance();
  int failures = 0;
  busy.OnLoadingScreen(
      nullptr, [&] { ++failures; }, true);
  // Longer than the ten seconds above: an overlay that can be cancelled does not give up by
  // itself.
  app.Step(11);
  EXPECT_THROW(app.Tap("Behind"), std::runtime_error);
  app.Tap("Cancel");
  app.Tap("Behind");
  // The overlay is already off, so this must not report a second failure.
  busy.OffLoadingScreen(true, false);
  EXPECT_EQ(failures, 1);
}

TEST(BusyOverlay, OnlyAStickyOneSurvivesASceneLoad) {
  TestApp app;
  Scenes::Register(0, {"Empty", [](Object&) {}});
  UILoadingScreen& busy = UILoadingScreen::Instance();
  // The scene load takes the overlay away without running either callback.
  busy.OnLoadingScreen([] { FAIL(); }, [] { FAIL(); }, false);
  Scenes::Load(0);
  app.Frame();
  EXPECT_FALSE(busy.IsLoading());

  // The sticky overlay outlasts both the load and the ten seconds.
  busy.OnLoadingScreen(true, false);
  Scenes::Load(0);
  app.Step(11);
  EXPECT_TRUE(busy.IsLoading());
}

TEST(Terms, AllHaveATextWhichALanguageWithoutOneTakesFromEnglish) {
  using namespace ScriptLocalization;
  TestApp app;
  // A language without texts of its own, so each term has to fall back.
  Platform::Get().language = "fo";
  for (const auto term : {LOADING, FAILED, SUCCESS, WRITE_YOUR_FEEDBACK, THANKS_FOR_REVIEW, NO_ADS_AVAILABLE, ON, OFF,
                          STAR, COIN, SONG_UNLOCKED, LOGIN_FAILED, NOTICE_LOGIN_FAILED}) {
    EXPECT_NE(term(), "");
  }
}

}  // namespace
}  // namespace Harlune
