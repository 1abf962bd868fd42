#include "modes/pawkeys/views/pawkeys_scene.h"

#include "core/game_data_file_path.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "kit/layout.h"
#include "modes/pawkeys/board/level_loader.h"
#include "modes/pawkeys/board/speed_game_controller.h"
#include "modes/pawkeys/board/velmora_game_play.h"
#include "modes/pawkeys/main_game_scene_manager.h"
#include "modes/pawkeys/themes/themes_in_game_controller.h"
#include "modes/pawkeys/views/board_views.h"
#include "modes/pawkeys/views/hud_views.h"
#include "modes/pawkeys/views/pop_up_views.h"
#include "modes/pawkeys/views/song_views.h"
#include "modes/pawkeys/views/theme_views.h"
#include "shell/scene_id.h"
#include "shell/views/pop_up_layer.h"

namespace Harlune::Pawkeys {
namespace {

using namespace Velmora;

void BuildScene(Object& root) {
  // The board keeps its size in the world, so a narrow screen sees more of its height.
  Camera& camera = Camera::Main();
  camera.orthographicSize = std::max(camera.orthographicSize, kBoardWidth / 2 / camera.Aspect());

  Object& background = root.AddChild("Background");
  BuildBand(root);
  Object& board = root.AddChild("Board");
  // The first tile waits just above the screen.
  auto& game =
      board.Add<VelmoraGamePlay>(board.AddChild("Tiles", {0, camera.orthographicSize - VelmoraGamePlay::kLeadIn, 0}));
  NoteStart& start = BuildStartTile(board);
  RegisterTiles();

  Object& canvas = kit::ScreenCanvas(root, "HUD");
  UIBannerAutoResize& fitter = UIBannerAutoResize::AddTo(canvas);
  ThemesInGameController& themes = BuildThemePicker(root, background);
  UIMainGameController& hud = BuildHud(fitter.Board(), game, themes);
  BuildPopUpLayer(root);

  // After the game in the tree, so that the theme is on before the level is loaded.
  Object& flow = root.AddChild("Flow");
  auto& loader = flow.Add<LevelLoader>(game);
  auto& scene = flow.Add<MainGameSceneManager>(
      MainGameSceneManager::View{game, loader, fitter, ContinuePopUpTemplate(), TipPopUpTemplate()});
  game.Connect({scene, board.AddChild("Speed").Add<SpeedGameController>(game, hud), hud, themes, loader, start});
}

// Of the themes, only the one in use: the picker loads the others when it opens.
std::vector<std::string> Preload() {
  std::vector<std::string> paths = BandRigs();
  paths.insert(paths.end(), {"UI/", "Rigs/cat", "Rigs/dj_cat", kSongListArt});
  const ThemesInGameDatabase* themes = ThemesInGameDatabase::Find();
  const std::vector<std::string> art =
      themes ? themes->ArtOf(ThemesInGameController::StoredTheme()) : std::vector<std::string>{"Pawkeys/"};
  paths.insert(paths.end(), art.begin(), art.end());
  return paths;
}

}  // namespace

void RegisterPawkeys() {
  Scenes::Register(SceneID::PawkeysMainGame,
                   {"PawkeysMainGame", CheckedBuild("song", MainGameSceneManager::CheckContent, BuildScene), Preload});
  RegisterThemeTemplates();
  RegisterSongPopUps();
}

}  // namespace Harlune::Pawkeys
