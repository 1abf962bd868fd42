/*
 * Builds the object trees of the continue popup and the tip popup and hands each popup component
 * the objects it will drive. The two template functions only pair a name with a builder. The hand
 * is built by a function of its own, so other views can use it as well.
 */
#include "modes/pawkeys/views/pop_up_views.h"

#include "kit/controls.h"
#include "kit/dialog.h"
#include "kit/effects.h"
#include "modes/pawkeys/ui_pop_up_continue.h"
#include "modes/pawkeys/ui_popup_maingame_tutorial.h"

namespace Harlune::Pawkeys {
namespace {

using kit::Anchor;
using Velmora::UIPopUpContinue;

void BuildContinuePopUp(Object& root) {
  // Fills the root and is built before the dialog, so the dialog comes later among the children
  // and its buttons lie over this one.
  Button& outside = kit::Group(root, "Outside", kit::kFill).Add<Button>();
  const auto [panel, clock, countdown, accept] = kit::ContinueDialog(root);
  kit::Pulse(kit::Picture(clock, "UI/paw", {.size = Vec2(170)}, kit::kGrape).GetObject(), 1.12f, 0.4f);

  Object& notice = kit::Box(root, "No video", {.offset = {0, -660}, .size = {820, 130}}, kit::kCoral, 65);
  kit::Label(notice, "No video is ready right now", {.size = {740, 80}}, kit::kSmall);
  notice.SetActive(false);

  auto& popup = root.Add<UIPopUpContinue>(*panel.Parent(), countdown, notice.Add<CanvasGroup>());
  outside.OnClick(popup, &UIPopUpContinue::OnButtonOutside);
  kit::CloseButton(panel).OnClick(popup, &UIPopUpContinue::OnButtonClose);
  accept.OnClick(popup, &UIPopUpContinue::OnButtonReviveAds);
}

void BuildTipPopUp(Object& root) {
  kit::Cover(root, kit::kInk.WithAlpha(0.35f));
  const auto tip = [&root](const char* text) {
    Object& card = kit::Panel(root, {.offset = {0, 230}, .size = {860, 230}});
    kit::Label(card, text, {.offset = {0, 8}, .size = {760, 150}}, kit::Sized(kit::kBody, 58));
    card.SetActive(false);
    return &card;
  };
  // Both cards share one place and start inactive, so two shown at once would overlap.
  const std::array tips{tip("Tap START to begin"), tip("Tap each tile before it leaves the screen")};
  root.Add<Velmora::UIPopupMaingameTutorial>(BuildPointingHand(root), tips);
}

}  // namespace

Template ContinuePopUpTemplate() { return {"UI_PopUp_Continue", BuildContinuePopUp}; }
Template TipPopUpTemplate() { return {"UI_PopUp_Tip", BuildTipPopUp}; }

Object& BuildPointingHand(Object& parent) {
  Object& hand = kit::Group(parent, "Hand");
  hand.rotation = 25;
  Image& picture = kit::Picture(hand, "UI/hand");
  // The pivot stored with the sprite puts the fingertip at the origin, so the hand turns about its
  // tip. The hover moves the picture and not the hand, which leaves callers free to place the
  // hand.
  picture.GetObject().pivot = picture.sprite->shape.pivot;
  kit::Hover(picture.GetObject(), -36, 0.4f);
  return hand;
}

}  // namespace Harlune::Pawkeys
