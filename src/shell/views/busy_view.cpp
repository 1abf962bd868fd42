/*
 * Builds the overlay out of a panel with a paw spinner, a text, an ad notice and a cancel button,
 * and returns pointers to the parts that UILoadingScreen changes later. The screen turns the
 * returned spinner and writes the text itself, so the label starts empty.
 */
#include "shell/views/busy_view.h"

#include <array>

#include "kit/controls.h"

namespace Harlune {
namespace {

// Paw prints that walk in a circle.
Object& Spinner(Object& parent, Vec2 offset) {
  constexpr std::array kColors{kit::kPink, kit::kCoral, kit::kSun, kit::kMint, kit::kSky, kit::kGrape};
  Object& disc = kit::Box(parent, "Disc", {.offset = offset, .size = Vec2(380)}, kit::kNight, 190);
  Object& spinner = kit::Group(disc, "Spinner");
  float angle = 0;
  for (const Color color : kColors) {
    // Six colours give steps of 60 degrees: the first paw lies at (116, 0) turned by 180, the
    // second near (58, 100) turned by 240.
    const Vec2 place = Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))) * 116.0f;
    kit::Picture(spinner, "UI/paw", {.offset = place, .size = Vec2(96)}, color).GetObject().rotation = angle + 180;
    angle += 360.0f / kColors.size();
  }
  // A child of the disc and not of the spinner, so it stays upright while the paws go round.
  kit::Picture(disc, "UI/note", {.size = Vec2(100)}, kit::kSun);
  return spinner;
}

}  // namespace

UILoadingScreen::View BuildBusyOverlay(UILoadingScreen& screen) {
  Object& overlay = kit::ScreenCanvas(screen.GetObject(), "Busy", kit::kBusyOrder);
  kit::Cover(overlay);
  Object& panel = kit::Panel(overlay, {.offset = {0, 40}, .size = {640, 700}});
  Object& spinner = Spinner(panel, {0, 90});
  // Set from the left, so that the word stands still while the dots come and go.
  Text& text = kit::Label(panel, "", {.offset = {40, -195}, .size = {420, 100}}, kit::kHeading);
  text.style.align = Align::Left;

  Object& notice = kit::Box(panel, "Notice", {kit::Anchor::Bottom, {0, 10}, {740, 120}}, kit::kSun, 60);
  kit::Label(notice, "Your video is on its way", {}, kit::Sized(kit::kHeading, 50));
  notice.SetActive(false);
  auto& cancel = kit::Button(overlay, "Cancel", {.offset = {0, -470}, .size = {420, 140}}, {.color = kit::kCoral});
  cancel.OnClick(screen, &UILoadingScreen::OnButtonCancle);
  return {&overlay, &spinner, &text, &cancel.GetObject(), &notice};
}

}  // namespace Harlune
