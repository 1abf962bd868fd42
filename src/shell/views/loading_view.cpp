/*
 * Builds the loading scene as two groups on one canvas: the waiting one, with a dancing cat, a
 * progress bar and a cancel button, and the failed one, with a dialog that offers to go back or
 * reload. LoadingSceneController gets both groups and the parts it needs through its View, and
 * receives the clicks of the three buttons.
 */
#include "shell/views/loading_view.h"

#include "kit/controls.h"
#include "kit/dialog.h"
#include "shell/loading_scene_controller.h"
#include "shell/views/night_stage.h"

namespace Harlune {
namespace {

using kit::Anchor;

void Build(Object& root) {
  Object& canvas = NightCanvas(root, "Loading");
  Object& loading = kit::Group(canvas, "Waiting", kit::kFill);
  kit::Cat(RecordStage(loading, {0, -90}), {.rig = "Rigs/dj_cat", .animation = "dance", .scale = 1.45f},
           {.offset = {0, -30}});
  const LoadingBar bar = BuildLoadingBar(loading, {0, -440});
  auto& cancel = kit::Button(loading, "Cancel", {.offset = {0, -730}, .size = {400, 140}}, {.color = kit::kCoral});
  // Starts hidden; the controller is given its object through the View.
  cancel.SetActive(false);

  Object& failed = kit::Group(canvas, "Failed", kit::kFill);
  const kit::Dialog dialog = kit::CatDialog(failed, "Download failed", {920, 640}, {.skin = 3, .animation = "sad"});
  Object& panel = dialog.panel;
  // Starts empty and goes to the controller together with the dialog's title.
  Text& reason = kit::Label(panel, "", {.offset = {0, 20}, .size = {760, 220}}, kit::kBody);
  auto& back = kit::Button(panel, "Back", {.anchor = Anchor::Bottom, .offset = {-225, 140}, .size = {360, 150}},
                           {.color = kit::kGrape, .icon = "UI/home"});
  auto& reload = kit::Button(panel, "Reload", {.anchor = Anchor::Bottom, .offset = {195, 140}, .size = {420, 150}},
                             {.color = kit::kMint, .icon = "UI/replay"});
  failed.SetActive(false);

  // Created after the parts because the View refers to them, and before the clicks are connected
  // because they call it.
  auto& controller = root.Add<LoadingSceneController>(
      LoadingSceneController::View{loading, bar, cancel.GetObject(), failed, dialog.title, reason});
  cancel.OnClick(controller, &LoadingSceneController::OnButtonCancelDownload);
  back.OnClick(controller, &LoadingSceneController::OnButtonBack);
  reload.OnClick(controller, &LoadingSceneController::OnButtonReload);
}

}  // namespace

SceneInfo LoadingScene() {
  return {.name = "LoadingScene",
          .build = Build,
          .preload =
              [] {
                return std::vector<std::string>{"Shell/night", "Shell/record", "Rigs/dj_cat"};
              },
          .keepsPreloaded = true};
}

}  // namespace Harlune
