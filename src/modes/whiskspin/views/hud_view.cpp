/*
 * Builds what lies over the stage during a run: the bar with its stars, the start screen, the
 * count-down, the banner for a full mix and the confetti. BuildHud hands its widgets to
 * UIMainGameController and wires the buttons to it. The start screen, the count-down and the
 * banner are built hidden and wait for other code to show them.
 */
#include "modes/whiskspin/views/hud_view.h"

#include "kit/controls.h"
#include "kit/effects.h"
#include "modes/purrloop/stage/stage_fit.h"
#include "modes/purrloop/views/celebration.h"
#include "shell/screen/custom_safe_area.h"

namespace Harlune::Whiskspin {
namespace {

using kit::Anchor;

// Serves both as the bar's size and as the controller's timelineWidth, which have to agree.
constexpr float kBarWidth = 720;

Animator& AddBeat(Object& object) {
  // The state jumps to 1.7 times the size and shrinks back; OutBack dips a little below 1 before
  // it settles. The capture refers to the object itself, not to the parameter, so it holds as long
  // as the object lives.
  const auto beat = [&object] {
    object.scale = Vec2(1.7f);
    return tween::Scale(object, 1, 0.35f).SetEase(Ease::OutBack);
  };
  return object.Add<Animator>().AddState("beat", beat).AddTrigger("on", "beat");
}

}  // namespace

UIMainGameController& BuildHud(Object& board) {
  Object& top = SafeAreaPanel(board);
  Button& home = kit::IconButton(top, "Home", "UI/home", {.anchor = Anchor::TopLeft, .offset = {100, -100}});
  Image& bar = kit::ProgressBar(top, {.anchor = Anchor::Top, .offset = {50, -98}, .size = {kBarWidth, 44}});
  Text& name = kit::Label(top, "", {.anchor = Anchor::Top, .offset = {0, -235}, .size = {900, 100}},
                          kit::Sized(kit::kCaption, 76));

  Object& startScreen = kit::Group(board, "Start screen", kit::kFill);
  startScreen.SetActive(false);
  // Lies over the pads' board, and beyond the screen's lower edge.
  const float height = 540 * Purrloop::HeightFactor(Camera::Main());
  // The offset of half the height puts the band's lower edge on the screen's: with a height factor
  // of 1, the band is 540 high and its centre lies at 270.
  Object& shade = kit::Group(startScreen, "Shade", {Anchor::BottomBand, {0, height / 2}, {0, height}});
  // Growing by 100 while moving down by 50 keeps the upper edge in place and pushes the lower one
  // 100 past the band, which takes the lower rounded corners out of sight.
  kit::Round(shade, "Veil", {Anchor::Fill, {0, -50}, {20, 100}}, kit::kInk.WithAlpha(0.85f), 90);
  kit::Label(shade, "Tap each pad when it glows!", {.offset = {0, 150}}, kit::Sized(kit::kCaption, 58));
  Button& start = kit::Button(shade, "Start", {.offset = {95, -40}, .size = {560, 190}}, {.textSize = 92});
  kit::Pulse(start.GetObject(), 1.05f, 0.5f);
  Button& mixes = kit::IconButton(shade, "Mixes", "UI/list", {.offset = {-305, -40}, .size = Vec2(150)});

  Object& countDown = kit::Group(board, "Count-down", {.anchor = Anchor::Top, .offset = {0, -440}});
  countDown.SetActive(false);

  auto& hud = board.Add<UIMainGameController>(UIMainGameController::View{
      .objStartUI = startScreen,
      .txtMusicName = name,
      .btnBack = home.GetObject(),
      .objCooldown = countDown,
      .txtCooldown = kit::Label(countDown, "", {}, kit::Sized(kit::kTitle, 240)),
      .cooldownAnim = AddBeat(countDown),
      .timelineWidth = kBarWidth,
      .stars = kit::StarsAlong(bar, {1.0f / 3, 2.0f / 3, 1}).won,
      .imgTimeline = bar,
      .tweenTimeline = {.duration = 0.4f, .ease = Ease::OutQuad},
  });
  home.OnClick(hud, &UIMainGameController::OnButtonMenuHome);
  start.OnClick(hud, &UIMainGameController::OnButtonStart);
  mixes.OnClick(hud, &UIMainGameController::OnButtonListSong);
  return hud;
}

Object& BuildDoneBanner(Object& board) {
  Object& banner = kit::Group(board, "Done", {.anchor = Anchor::Top, .offset = {0, -275}});
  // Hidden before the notes and the pop-in are added, so that they wait for the first showing.
  banner.SetActive(false);
  ParticleStyle notes = kit::RisingNotes();
  notes.area = {800, 60};
  notes.burst = 8;
  notes.rate = 6;
  kit::Emit(banner, notes);
  Purrloop::AddRibbon(banner, "Full mix!", {0, 10});
  kit::PopIn(banner, 0.45f);
  return banner;
}

Feedback& BuildCelebration(Object& scene) {
  // One above the popups' order, so that the confetti falls in front of the result and not behind
  // it.
  return Purrloop::AddCannons(kit::ScreenCanvas(scene, "Celebration", kit::kPopupOrder + 1), 40, 2);
}

}  // namespace Harlune::Whiskspin
