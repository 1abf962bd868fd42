/*
 * Builds a scene's popup canvas with its developer button, dimmer and two groups, and hands the
 * canvas, dimmer and groups to a UIPopUpManager. The notification is passed as a name and a
 * builder, not as a finished object.
 */
#include "shell/views/pop_up_layer.h"

#include "kit/controls.h"
#include "kit/dialog.h"
#include "shell/popups/ui_pop_up_notification.h"
#include "shell/views/developer_view.h"

namespace Harlune {
namespace {

using kit::Anchor;

void BuildNotification(Object& root) {
  // The shared dimmer lies behind all popups; this sets the notification off from another one.
  kit::Cover(root, kit::kInk.WithAlpha(0.3f));
  // The title and the text below start empty; UIPopUpNotification gets both.
  const kit::Dialog dialog = kit::CatDialog(root, "", {860, 640}, {.skin = 3});
  Text& description = kit::Label(dialog.panel, "", {.offset = {0, 20}, .size = {720, 220}}, kit::kBody);
  root.Add<UIPopUpNotification>(dialog.title, description)
      .SetCloseButton(kit::Button(dialog.panel, "OK",
                                  {.anchor = Anchor::Bottom, .offset = {0, 140}, .size = {420, 150}},
                                  {.color = kit::kMint}));
}

}  // namespace

UIPopUpManager& BuildPopUpLayer(Object& sceneRoot) {
  Object& canvas = kit::ScreenCanvas(sceneRoot, "Popups", kit::kPopupOrder);
  BuildDeveloperButton(canvas);
  Object& dimmer = kit::Cover(canvas).GetObject();
  dimmer.name = "Dimmer";
  dimmer.SetActive(false);
  // Made ahead of the View, whose members are set in order, so that this group precedes "Normal"
  // among the canvas's children.
  Object& boardFull = kit::Group(canvas, "Full board", kit::kFill);
  return canvas.Add<UIPopUpManager>(UIPopUpManager::View{
      .canvas = *canvas.Get<Canvas>(),
      .blackBG = dimmer,
      .parent = kit::Group(canvas, "Normal", kit::kFill),
      .boardFull = boardFull,
      .notification = {"UI_PopUp_Notification", BuildNotification},
  });
}

}  // namespace Harlune
