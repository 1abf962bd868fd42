/*
 * Builds the home scene: a night canvas, a logo, six cards that lead to the game's modes, a
 * settings button and the popup layer. MenuHomeController is created before the cards because
 * their clicks call it, and it takes the native ad group, which must therefore exist first. The
 * scene is handed out as a name, a build function and a function that lists what to preload.
 */
#include "shell/views/home_view.h"

#include "kit/controls.h"
#include "kit/effects.h"
#include "shell/menu_home_controller.h"
#include "shell/popups/save_failure_notice.h"
#include "shell/screen/custom_safe_area.h"
#include "shell/views/night_stage.h"
#include "shell/views/pop_up_layer.h"

namespace Harlune {
namespace {

using kit::Anchor;

constexpr Vec2 kTall{470, 540}, kLow{470, 400};
// Distance of both columns from the middle. Cards 470 wide leave 504 - 470 = 34 between them.
constexpr float kColumn = 252;

struct Performer {
  kit::CatLook look;
  float x = 0;
};

// A button that is a little stage, with its name along the front.
Button& Card(Object& menu, const std::string& name, Vec2 offset, Vec2 size, const std::vector<Performer>& cats) {
  auto& button = kit::BlankButton(menu, name, {.offset = offset, .size = size}, kit::kNight, 56);
  Object& face = kit::Face(button);
  // The card's name also selects its picture and is its caption, so renaming a card needs a
  // picture of the new name.
  kit::Picture(face, "Home/" + name).GetObject().name = "Scenery";
  // Exact comparison works because the size is passed as kTall or kLow unchanged.
  const bool tall = size == kTall;
  for (const Performer& cat : cats)
    kit::Cat(face, cat.look, {.anchor = Anchor::Bottom, .offset = {cat.x, tall ? 118 : 98}});
  kit::Label(face, name, {.anchor = Anchor::Bottom, .offset = {0, tall ? 66 : 56}},
             kit::Sized(kit::kCaption, tall ? 74 : 62));
  return button;
}

void Build(Object& root) {
  Object& canvas = NightCanvas(root, "Home menu");
  kit::Picture(canvas, "Home/lights", {.anchor = Anchor::Top, .offset = {0, -70}});
  Object& nativeAds =
      kit::Group(canvas, "Native ad", {.anchor = Anchor::BottomBand, .offset = {0, 90}, .size = {0, 180}});
  auto& home = root.Add<MenuHomeController>(nativeAds);

  Object& menu = kit::Group(canvas, "Menu");
  kit::Hover(kit::Picture(menu, "Shell/logo", {.offset = {0, 665}, .size = {860, 344}}).GetObject(), 12);
  // The lambda supplies the phase number; the cards without a number name their method directly.
  Card(menu, "Phase 1", {-kColumn, 220}, kTall, {{Musician(1, "Guitar", 0.92f)}}).OnClick(home, [&home] {
    home.OnButtonPhase(1);
  });
  Card(menu, "Phase 2", {kColumn, 220}, kTall, {{Musician(2, "Flute", 0.92f)}}).OnClick(home, [&home] {
    home.OnButtonPhase(2);
  });
  // The low cards are 400 high and their rows 426 apart, which leaves 26 between them.
  Card(menu, "Pawkeys", {-kColumn, -276}, kLow, {{Musician(1, "Keytar", 0.66f)}})
      .OnClick(home, &MenuHomeController::OnButtonPawkeys);
  Card(menu, "Veerway", {kColumn, -276}, kLow,
       {{Musician(1, "Singer", 0.56f), -112}, {Musician(1, "Bass", 0.56f), 112}})
      .OnClick(home, &MenuHomeController::OnButtonVeerway);
  Card(menu, "Whiskspin", {-kColumn, -702}, kLow,
       {{{.rig = "Rigs/dj_cat", .skin = 3, .animation = "dance", .scale = 0.66f}}})
      .OnClick(home, &MenuHomeController::OnButtonWhiskspin);
  Card(menu, "Yumble", {kColumn, -702}, kLow, {{{.skin = 2, .animation = "cheer", .scale = 0.66f}}})
      .OnClick(home, &MenuHomeController::OnButtonYumble);
  kit::IconButton(SafeAreaPanel(canvas), "Settings", "UI/settings",
                  {.anchor = Anchor::TopRight, .offset = {-100, -100}})
      .OnClick(home, &MenuHomeController::OnButtonSetting);
  BuildPopUpLayer(root);
  root.Add<SaveFailureNotice>();
}

// The bands and their shadows are for the popup of Veerway too.
std::vector<std::string> Preload() { return {"UI/", "Shell/", "Home/", "Rigs/", "Purrloop/Anims/", "Cat/shadow"}; }

}  // namespace

SceneInfo HomeScene() { return {"MenuHome", Build, Preload}; }

}  // namespace Harlune
