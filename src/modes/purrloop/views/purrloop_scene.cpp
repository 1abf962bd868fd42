#include "modes/purrloop/views/purrloop_scene.h"

#include "core/game_data_file_path.h"
#include "core/profile/profile_manager.h"
#include "engine/scene/scenes.h"
#include "kit/controls.h"
#include "kit/effects.h"
#include "modes/purrloop/main_game_controller.h"
#include "modes/purrloop/mouse_input_controller.h"
#include "modes/purrloop/music_mixer.h"
#include "modes/purrloop/stage/stage_fit.h"
#include "modes/purrloop/ui_main_game_controller.h"
#include "modes/purrloop/views/cat_view.h"
#include "modes/purrloop/views/popup_views.h"
#include "modes/purrloop/views/scenery.h"
#include "modes/purrloop/views/stage_view.h"
#include "shell/scene_id.h"
#include "shell/screen/custom_safe_area.h"
#include "shell/views/pop_up_layer.h"

namespace Harlune::Purrloop {
namespace {

using kit::Anchor;

constexpr TweenConfig kScaleUp{1.14f, 0.08f, Ease::OutQuad};
constexpr TweenConfig kScaleDown{1, 0.24f, Ease::OutSine};

// Tells of each of the loop's sixteen beats, as the loop ring passes it.
class Metronome : public Component {
 public:
  explicit Metronome(const Image& ring) : m_ring(ring) {}

  Signal<> beat;

 private:
  void OnUpdate() override {
    const int now = static_cast<int>(std::ceil(m_ring.fillAmount * 16));
    if (std::exchange(m_last, now) != now && now > 0) beat();
  }

  const Image& m_ring;
  int m_last = 0;
};

Feedback& AddPulse(Object& object) {
  return object.Add<Feedback>([&object] {
    return tween::Sequence(object)
        .Append(tween::Scale(object, kScaleUp.endValue, kScaleUp.duration).SetEase(kScaleUp.ease))
        .Append(tween::Scale(object, kScaleDown.endValue, kScaleDown.duration).SetEase(kScaleDown.ease));
  });
}

// With a groove, so that an empty ring shows against the night sky.
Image& AddRing(Object& parent, float size, Color color) {
  Image& fill = kit::ProgressRing(parent, {.size = Vec2(size)}, color);
  kit::Picture(*fill.GetObject().Parent(), "UI/ring", kit::kFill, Color::Hex(0x6A56AE)).GetObject().name = "Groove";
  fill.GetObject().SetAsLastChild();
  return fill;
}

void BuildComboItem(Object& root) {
  root.size = Vec2(184);
  Object& medal = kit::Group(root, "Medal");
  Image& progress = AddRing(medal, root.size.x, kit::kPink);
  auto& item = root.Add<UI_ComboItem>(UI_ComboItem::View{
      .icon = kit::Group(medal, "Icon", {.size = Vec2(130)}).Add<Image>(),
      .progress = progress,
      .hitFx = kit::Group(root, "Sparkles").Add<Particles>(kit::Sparkles()),
      .player = AddPulse(medal),
  });
  kit::Pressable(root).OnClick(item, &UI_ComboItem::OnButtonPreview);
}

// Confetti from both sides of the stage.
Feedback& AddCelebration(Object& hud) {
  std::vector<Particles*> cannons;
  for (const Anchor side : {Anchor::Left, Anchor::Right}) {
    ParticleStyle style = kit::Confetti();
    style.burst = 16;
    style.area = Vec2(0);
    style.direction = side == Anchor::Left ? Vec2(45, 80) : Vec2(100, 135);
    cannons.push_back(&kit::Group(hud, "Confetti", {.anchor = side, .offset = {0, 150}}).Add<Particles>(style));
  }
  return hud.Add<Feedback>([cannons] {
    for (Particles* cannon : cannons) cannon->Play();
    return Tween();
  });
}

struct Hud {
  Image& loopRing;
  UIMainGameController& controller;
};

Hud BuildHud(Object& board) {
  Object& hud = SafeAreaPanel(board);
  auto& ui = hud.Add<UIMainGameController>(UIMainGameController::View{
      .gmTool = kit::Group(hud, "Developer tools"),
      .comboContent = kit::Group(hud, "Combos", {.anchor = Anchor::Top, .offset = {0, -268}, .size = Vec2(208)}),
      .comboItemPrefab = {"Combo", BuildComboItem},
      .fbPlayer = AddCelebration(hud),
      .scaleUp = kScaleUp,
      .scaleDown = kScaleDown,
      .rotate = {0, 0.5f, Ease::InOutSine},
      .angleRotate = 360,
  });
  kit::IconButton(hud, "Home", "UI/home", {.anchor = Anchor::TopLeft, .offset = {100, -100}})
      .OnClick(ui, &UIMainGameController::OnButtonMenuHome);
  kit::IconButton(hud, "Reset", "UI/replay", {.anchor = Anchor::TopLeft, .offset = {100, -262}}, kit::kCoral)
      .OnClick(ui, &UIMainGameController::OnButtonReset);
  kit::IconButton(hud, "Settings", "UI/settings", {.anchor = Anchor::TopRight, .offset = {-100, -100}})
      .OnClick(ui, &UIMainGameController::OnButtonSetting);
  kit::IconButton(hud, "Help", "UI/help", {.anchor = Anchor::TopRight, .offset = {-100, -262}}, kit::kSky)
      .OnClick(ui, &UIMainGameController::OnButtonHelp);

  Object& loop = kit::Group(hud, "Loop ring", {.anchor = Anchor::Top, .offset = {0, -96}});
  kit::Picture(loop, "UI/circle", {.size = Vec2(110)}, kit::kNight);
  Image& ring = AddRing(loop, 140, kit::kMint);
  Object& note = kit::Picture(loop, "UI/notes", {.offset = {-2, 0}, .size = Vec2(66)}, kit::kSun).GetObject();
  auto& metronome = loop.Add<Metronome>(ring);
  metronome.beat.Connect(AddPulse(note), &Feedback::Play);
  metronome.beat.Connect(ui, &UIMainGameController::BeatScale);
  return {ring, ui};
}

void BuildScene(Object& root) {
  Object& controllers = root.AddChild("Controllers");  // the first child starts first
  Object& content = AddGameContent(root);
  UIBannerAutoResize& fitter = UIBannerAutoResize::AddTo(kit::ScreenCanvas(root, "HUD"));
  const Hud hud = BuildHud(fitter.Board());
  auto& mixer = content.Add<MusicMixer>(hud.loopRing, hud.controller);
  hud.controller.SetMusicMixer(mixer);
  mixer.SetGameController(controllers.Add<MainGameController>(MainGameController::View{
      .mainCam = Camera::Main(),
      .bannerAutoResize = fitter,
      .botAds = fitter.BottomAd(),
      .gameContent = content,
      .musicMixer = mixer,
      .mainCanvas = fitter.MainCanvas(),
      .popUpTut = AddTutorialOverlay(root),
  }));
  controllers.Add<MouseInputController>(Camera::Main(), 0.1f);
  BuildPopUpLayer(root);
}

std::vector<std::string> SceneResources() {
  const int phase = ProfileManager::Instance().Level();
  std::vector<std::string> paths = StageResources(phase);
  // The offer of the next phase shows that stage.
  for (std::string& path : StageResources(MainGameController::FollowingLevel())) paths.push_back(std::move(path));
  paths.insert(paths.end(), {"Purrloop/Textures/Hud/", GameDataFilePath::PL_GAME_CONFIG,
                             GameDataFilePath::PHASE_SOUND_PATH + std::to_string(phase)});
  return paths;
}

}  // namespace

void RegisterPurrloop() {
  Scenes::Register(SceneID::MainGame, {"MainGame", BuildScene, SceneResources});
  for (int phase = 1; phase <= PL_Constant::TOTAL_PHASE; ++phase) {
    Templates::Register(GameDataFilePath::PHASE_PREFAB_PATH + std::to_string(phase),
                        [phase](Object& root) { BuildStage(root, phase); });
  }
  Templates::Register(GameDataFilePath::UI_PopUp_Help, BuildHelpPopUp);
  Templates::Register(GameDataFilePath::UI_PopUp_Congratulate, BuildCongratulatePopUp);
  Templates::Register(GameDataFilePath::UI_PopUp_UnlockNewLevel, BuildUnlockNewLevelPopUp);
  RegisterDances();
}

}  // namespace Harlune::Purrloop
