/*
 * Builds the settings popup: three rows with switches for music, sound and vibration, and up to
 * three links along the bottom. The popup component receives the switches and a function that
 * shows a chosen set of links, so it decides what appears while the layout stays here. The clicks
 * go to that component, which is why it is added before they are connected.
 */
#include "shell/views/settings_view.h"

#include <array>

#include "engine/storage/resources.h"
#include "kit/controls.h"
#include "kit/dialog.h"
#include "shell/popups/ui_pop_up_setting.h"

namespace Harlune {
namespace {

using kit::Anchor;
using Purrloop::UI_PopUp_Setting;

constexpr Vec2 kSize{900, 850};
// Links are 254 wide, so a pitch of 268 leaves 14 between neighbours.
constexpr float kLinksHeight = 150, kLinkPitch = 268;

struct Row {
  Button& button;
  UI_PopUp_Setting::Switch toggle;
};

// All of the row can be pressed.
Row SwitchRow(Object& panel, const std::string& name, const std::string& icon, Color color, float y) {
  Object& row = kit::Group(panel, name, {.anchor = Anchor::Top, .offset = {0, y}, .size = {790, 196}});
  kit::ListRow(row);
  Object& disc = kit::Box(row, "Disc", {.anchor = Anchor::Left, .offset = {94, 0}, .size = Vec2(130)}, color, 65);
  kit::Picture(disc, icon, {.size = Vec2(84)}, kit::kCream);
  kit::Label(row, name, {.anchor = Anchor::Left, .offset = {350, 0}, .size = {330, 80}},
             kit::Sized(kit::kRowTitle, 60));
  Image& image = kit::Picture(row, "UI/switch_on", {.anchor = Anchor::Right, .offset = {-142, 0}});
  image.GetObject().name = "Switch";
  // The image starts with the on sprite, so that sprite is read from it and just the off sprite is
  // fetched.
  return {kit::Pressable(row), {image, image.sprite, Resources::GetSprite("UI/switch_off")}};
}

Button& LinkButton(Object& panel, const std::string& name, Color color) {
  return kit::Button(panel, name, {.anchor = Anchor::Bottom, .offset = {0, 132}, .size = {254, 124}},
                     {.color = color, .textSize = 46});
}

// Centres the links that are shown, and gives the card room for them.
void ArrangeLinks(Object& card, const std::array<Button*, 3>& buttons, const std::array<bool, 3>& shown) {
  const auto count = static_cast<float>(std::ranges::count(shown, true));
  // Three links start at -268 and go on to 0 and 268; two lie at -134 and 134.
  float x = -(count - 1) / 2 * kLinkPitch;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->SetActive(shown[i]);
    if (shown[i]) buttons[i]->GetObject().position.x = std::exchange(x, x + kLinkPitch);
  }
  // Worked out from kSize each time, so repeated calls do not add up: 1000 high with links, 850
  // without.
  card.size.y = kSize.y + (count > 0 ? kLinksHeight : 0);
}

}  // namespace

void BuildSettingsPopUp(Object& root) {
  kit::Cover(root);
  Object& panel = kit::CatDialog(root, "Settings", kSize, {.skin = 2}).panel;
  const Row music = SwitchRow(panel, "Music", "UI/notes", kit::kPink, -290);
  const Row sound = SwitchRow(panel, "Sound", "UI/sound", kit::kSky, -486);
  const Row vibration = SwitchRow(panel, "Vibration", "UI/vibration", kit::kSun, -682);
  const std::array links{&LinkButton(panel, "Rate us", kit::kPink), &LinkButton(panel, "Terms", kit::kGrape),
                         &LinkButton(panel, "Privacy", kit::kGrape)};
  // The links are captured by value because the array ends with this function; the card is a scene
  // object and is captured by reference.
  const auto showLinks = [&card = *panel.Parent(), links](UI_PopUp_Setting::Links shown) {
    ArrangeLinks(card, links, {shown.rate, shown.terms, shown.policy});
  };

  auto& popUp =
      root.Add<UI_PopUp_Setting>(UI_PopUp_Setting::View{music.toggle, sound.toggle, vibration.toggle, showLinks});
  music.button.OnClick(popUp, &UI_PopUp_Setting::OnButtonMusic);
  sound.button.OnClick(popUp, &UI_PopUp_Setting::OnButtonSound);
  vibration.button.OnClick(popUp, &UI_PopUp_Setting::OnButtonVibrate);
  links[0]->OnClick(popUp, &UI_PopUp_Setting::OnBtnRate);
  links[1]->OnClick(popUp, &UI_PopUp_Setting::OnBtnTermsOfService);
  links[2]->OnClick(popUp, &UI_PopUp_Setting::OnBtnPolicy);
  kit::CloseButton(panel).OnClick(popUp, &UI_PopUp_Setting::OnButtonClose);
}

}  // namespace Harlune
