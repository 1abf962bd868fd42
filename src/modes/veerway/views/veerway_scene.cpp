#include "modes/veerway/views/veerway_scene.h"

#include "ads/banner_auto_resize.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "kit/controls.h"
#include "kit/effects.h"
#include "modes/purrloop/views/art.h"
#include "modes/purrloop/views/scenery.h"
#include "modes/veerway/vey_main_game_controller.h"
#include "modes/veerway/views/art.h"
#include "modes/veerway/views/battle_view.h"
#include "modes/veerway/views/popups_view.h"
#include "modes/veerway/views/stage_view.h"
#include "shell/scene_id.h"
#include "shell/screen/custom_safe_area.h"
#include "shell/views/pop_up_layer.h"

namespace Harlune::Veerway {
namespace {

using kit::Anchor;
using Purrloop::PL_Constant::TOTAL_PHASE;

void BuildScene(Object& scene) {
  Object& content = Purrloop::AddGameContent(scene);
  UIBannerAutoResize& fitter = UIBannerAutoResize::AddTo(kit::ScreenCanvas(scene, "HUD"));
  Object& turns = SafeAreaPanel(fitter.Board());

  Button& home = kit::IconButton(turns, "Home", "UI/home", {.anchor = Anchor::TopLeft, .offset = {104, -110}});
  Button& reset = kit::IconButton(turns, "Reset", "UI/replay", {.anchor = Anchor::TopRight, .offset = {-104, -110}});
  kit::Round(turns, "Loop rim", {.anchor = Anchor::Top, .offset = {24, -110}, .size = {534, 64}}, kit::kGrape, 32);
  Image& loop = kit::ProgressBar(turns, {.anchor = Anchor::Top, .offset = {24, -110}, .size = {520, 50}});
  kit::Picture(*loop.GetObject().Parent(), "UI/notes", {.anchor = Anchor::Left, .offset = {-20, 4}, .size = Vec2(96)},
               kit::kSun);
  Button& newOptions =
      kit::Button(turns, "New options", {.anchor = Anchor::Bottom, .offset = {0, 82}, .size = {520, 120}},
                  {.color = kit::kMint, .icon = "UI/video", .textSize = 52});

  // It takes the presenter's place, and covers its podium.
  Object& battleHolder = kit::Group(turns, "Battle holder");
  Object& grown = kit::Group(battleHolder, "Grown");
  Button& battle = kit::Button(grown, "Battle", {.offset = {0, 40}, .size = {680, 240}},
                               {.color = kit::kCoral, .icon = Art("bolt"), .textSize = 116});
  kit::Label(grown, "Tap fast to outplay the rivals!", {.offset = {0, 236}}, kit::Sized(kit::kCaption, 56));
  kit::Pulse(battle.GetObject(), 1.05f, 0.5f);

  using Controller = Vey_MainGameController;
  auto& game = content.Add<Controller>(Controller::View{
      .botAds = fitter.BottomAd(),
      .gameContent = content,
      .mainCam = Camera::Main(),
      .imgRefreshFill = loop,
      .btnNewOptions = newOptions.GetObject(),
      .btnBattle = battleHolder,
      .txtHeader = kit::Label(turns, "", {.anchor = Anchor::Top, .offset = {0, -260}, .size = {980, 160}}, kit::kTitle),
      .mainUIContent = turns,
      .battleController = BuildBattle(scene),
      .battleNeeds = [] { return Needs(true); },
  });
  home.OnClick(game, &Controller::OnButtonMenuHome);
  reset.OnClick(game, &Controller::OnButtonReset);
  newOptions.OnClick(game, &Controller::OnButtonNewOptions);
  battle.OnClick(game, &Controller::OnButtonBattle);
  BuildPopUpLayer(scene);
}

}  // namespace

// Of the rival band's stems only those drawn are needed, which is known once the scene starts. The stage is the
// player's phase's alone, so the other phases' backgrounds and instruments' icons are not. The battle's backdrops (10
// MiB each at 1080x1920) cover the stage: the scene needs one or the other.
std::vector<std::string> Needs(bool isBattling) {
  const Purrloop::PhaseData* played = GameManager::Instance().CurrentPhase();
  std::vector<std::string> paths;
  for (const std::string& file : Resources::List("Veerway/")) {
    const bool isBattleArt = file.starts_with(GameDataFilePath::VEY_BATTLE_BG);
    if (isBattling ? !file.starts_with(Art("option_")) : !isBattleArt) paths.push_back(file);
  }
  if (played) paths.push_back(GameDataFilePath::PHASE_SOUND_PATH + played->id);
  for (int phase = 1; phase <= TOTAL_PHASE; ++phase) {
    const bool isPlayed = !played || played->id == std::to_string(phase);  // with none, the check shows why
    if (!isPlayed) {
      std::ranges::move(Purrloop::BandResources(phase), std::back_inserter(paths));
      continue;
    }
    // An option shows its instrument's own icon, neither the one worn on a cat nor a locked one; the battle none.
    std::vector<std::string> stage =
        Purrloop::StageResources(phase, {.active = !isBattling, .inactive = false, .locked = false});
    // The stage's backdrop and board are covered then, and its badges and highlights gone with the options.
    if (isBattling) {
      for (const std::string& covered : Purrloop::BackdropResources(phase)) std::erase(stage, covered);
      std::erase(stage, Purrloop::HudArt());
    }
    std::ranges::move(stage, std::back_inserter(paths));
  }
  return paths;
}

void RegisterVeerway() {
  using namespace GameDataFilePath;
  Scenes::Register(SceneID::VeerwayMainGame,
                   {"VeerwayMainGame", CheckedBuild("battle", Vey_MainGameController::CheckContent, BuildScene),
                    [] { return Needs(false); }});
  for (int phase = 1; phase <= TOTAL_PHASE; ++phase) {
    Templates::Register(VEY_PREFAB_MAINGAME_PHASE + std::to_string(phase),
                        [phase](Object& root) { BuildStage(root, phase); });
  }
  Templates::Register(VEY_POPUP_VEYLISTPHASE, BuildPhaseList);
  Templates::Register(VEY_POPUP_VEYWIN, [](Object& root) { BuildEndPopUp(root, true); });
  Templates::Register(VEY_POPUP_VEYLOSE, [](Object& root) { BuildEndPopUp(root, false); });
}

}  // namespace Harlune::Veerway
