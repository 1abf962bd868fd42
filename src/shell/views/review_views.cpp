/*
 * Builds two popups, one asking for a rating and one announcing an update. Each covers the screen,
 * lays out a cat dialog and adds its popup component to the root, to which the buttons are then
 * connected. The rating popup handles its close button itself, while the update popup hands it to
 * SetCloseButton.
 */
#include "shell/views/review_views.h"

#include "kit/controls.h"
#include "kit/dialog.h"
#include "shell/review/ui_pop_up_rate_us.h"
#include "shell/review/ui_pop_up_update_game.h"

namespace Harlune {

using kit::Anchor;

void BuildRateUsPopUp(Object& root) {
  kit::Cover(root);
  Object& panel = kit::CatDialog(root, "Enjoying Purrloop?", {920, 1080}, {.skin = 5, .animation = "wave"}).panel;
  auto& popUp = root.Add<UIPopUpRateUs>();

  const kit::Stars stars = kit::StarRow(panel, {.anchor = Anchor::Top, .offset = {0, -270}}, 156, 5);
  int number = 0;
  for (Object* star : stars.won) {
    star->SetActive(true);
    // The press belongs to the star's parent. The index is copied into each lambda, so the stars
    // report 1, 2, 3 and so on; number itself is gone once the popup is built.
    kit::Pressable(*star->Parent()).OnClick(popUp, [&popUp, index = ++number] { popUp.OnButtonStar(index); });
  }
  kit::Label(panel, "Tap a star, or write to us", {.anchor = Anchor::Top, .offset = {0, -405}, .size = {780, 70}},
             kit::kBody);
  kit::InputField(panel, "Feedback", {.anchor = Anchor::Top, .offset = {0, -625}, .size = {790, 300}}, "Your feedback",
                  kit::kBody)
      .changed.Connect(popUp, &UIPopUpRateUs::OnReviewChanged);

  kit::Button(panel, "Never", {.anchor = Anchor::Bottom, .offset = {-235, 165}, .size = {320, 150}},
              {.color = kit::kGrape})
      .OnClick(popUp, &UIPopUpRateUs::OnButtonNever);
  kit::Button(panel, "Submit", {.anchor = Anchor::Bottom, .offset = {175, 165}, .size = {440, 150}},
              {.color = kit::kMint})
      .OnClick(popUp, &UIPopUpRateUs::OnButtonSubmit);
  kit::CloseButton(panel).OnClick(popUp, &UIPopUpRateUs::OnButtonCancel);
}

void BuildUpdatePopUp(Object& root) {
  kit::Cover(root);
  Object& panel = kit::CatDialog(root, "New version!", {860, 640}, {.skin = 1, .animation = "cheer"}).panel;
  kit::Label(panel, "A new version of Purrloop is waiting for you.", {.offset = {0, 20}, .size = {680, 220}},
             kit::kBody);
  auto& update = kit::Button(panel, "Update", {.anchor = Anchor::Bottom, .offset = {0, 140}}, {.color = kit::kMint});
  // The component takes the button, so the button comes first; its click needs the component and
  // is connected afterwards.
  auto& popUp = root.Add<UIPopUpUpdateGame>(update);
  update.OnClick(popUp, &UIPopUpUpdateGame::OnButtonUpdate);
  popUp.SetCloseButton(kit::CloseButton(panel));
}

}  // namespace Harlune
