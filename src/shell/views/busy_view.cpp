#include "shell/views/busy_view.h"

#include <array>

#include "kit/controls.h"

namespace Harlune {
namespace {

// Paw prints that walk in a circle.
Object& Spinner(Object& parent, Vec2 offset) {
  constexpr std::array kColors{kit::kPink, kit::kCoral, kit::kSun, kit::kMint, kit::kSky, kit::kGrape};
  Object& disc = kit::Box(parent, "Disc", {.offset = offset, .size = Vec2(380)}, kit::kCream, 190);
  Object& spinner = kit::Group(disc, "Spinner");
  float angle = 0;
  for (const Color color : kColors) {
    const Vec2 place = Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))) * 116.0f;
    kit::Picture(spinner, "UI/paw", {.offset = place, .size = Vec2(96)}, color).GetObject().rotation = angle + 180;
    angle += 360.0f / kColors.size();
  }
  kit::Picture(disc, "UI/note", {.size = Vec2(100)}, kit::kSun);
  return spinner;
}

}  // namespace

UILoadingScreen::View BuildBusyOverlay(UILoadingScreen& screen) {
  Object& overlay = kit::ScreenCanvas(screen.GetObject(), "Busy", kit::kBusyOrder);
  kit::Cover(overlay, kit::kInk.WithAlpha(0.88f));
  Object& spinner = Spinner(overlay, {0, 130});
  // Set from the left, so that the word stands still while the dots come and go.
  Text& text = kit::Label(overlay, "", {.offset = {110, -150}, .size = {480, 90}});
  text.style.align = Align::Left;
  Text& notice =
      kit::Label(overlay, "Your video is on its way", {.offset = {0, -250}}, kit::Colored(kit::kSmall, kit::kSun));
  notice.SetActive(false);
  auto& cancel = kit::Button(overlay, "Cancel", {.offset = {0, -420}, .size = {420, 140}}, {.color = kit::kCoral});
  cancel.OnClick(screen, &UILoadingScreen::OnButtonCancle);
  return {&overlay, &spinner, &text, &cancel.GetObject(), &notice.GetObject()};
}

}  // namespace Harlune
