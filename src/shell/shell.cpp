/*
 * Makes the shell's scenes known by build index and its popups by path. It must run before those
 * are asked for: UIPopUpManager::CreatePopUp throws on a path that has no template.
 */
#include "shell/shell.h"

#include "core/game_data_file_path.h"
#include "shell/scene_id.h"
#include "shell/views/home_view.h"
#include "shell/views/loading_view.h"
#include "shell/views/review_views.h"
#include "shell/views/settings_view.h"
#include "shell/views/splash_view.h"

namespace Harlune {

void RegisterShell() {
  Scenes::Register(SceneID::SplashScreen, SplashScene());
  Scenes::Register(SceneID::LoadingScene, LoadingScene());
  Scenes::Register(SceneID::MenuHome, HomeScene());
  Templates::Register(GameDataFilePath::UI_PopUp_Setting, BuildSettingsPopUp);
  Templates::Register(GameDataFilePath::UI_POPUP_RATE_US, BuildRateUsPopUp);
  Templates::Register(GameDataFilePath::UI_POPUP_UPDATE_GAME, BuildUpdatePopUp);
}

}  // namespace Harlune
