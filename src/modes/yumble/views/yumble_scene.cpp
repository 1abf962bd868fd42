/*
 * Builds the scene in code and registers it with its effects and templates. BuildScene makes the
 * background, player, tutorial, board and HUD first, because the game rules created after them
 * take references to these. Tiles, groups and dropped food are passed as templates, which the pool
 * and the game fill in later. One factor, spread, widens the lanes, the track and the mouth
 * together. Preload names the files to load ahead.
 */
#include "modes/yumble/views/yumble_scene.h"

#include "core/game_data_file_path.h"
#include "core/util/main_game_utils.h"
#include "engine/base/random.h"
#include "engine/host/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/record_json.h"
#include "engine/storage/resources.h"
#include "kit/effects.h"
#include "kit/layout.h"
#include "modes/pawkeys/views/song_views.h"
#include "modes/yumble/board/yb_pool_item.h"
#include "modes/yumble/player_controller.h"
#include "modes/yumble/themes/skin_manager.h"
#include "modes/yumble/themes/theme_manager.h"
#include "modes/yumble/ui_pop_up_yb_result.h"
#include "modes/yumble/views/eat_effects.h"
#include "modes/yumble/views/hud_view.h"
#include "modes/yumble/yb_ui_song_list_item.h"
#include "shell/scene_id.h"
#include "shell/views/pop_up_layer.h"

namespace Harlune::Yumble {
namespace {

// World units on a 9:16 screen, whose width the three lanes fill at this camera size.
constexpr float kCameraSize = 6.4f;
// About 0.667. Distances inside an object made by AddArt shrink by it too: 3 there is 2 world
// units.
constexpr float kArtScale = kCameraSize / 9.6f;  // shows a sprite at its design size
constexpr float kCatScale = 0.82f;
// 2.07 - 6.4 * 0.427 is about -0.66. This is the origin of the player object; the feet are placed
// separately.
constexpr float kPlayerY = PlayerController::PLAYER_OFFSET - kCameraSize * PlayerController::UI_PLAYER_POSITION_PERCENT;
constexpr float kFeetY = -5;
constexpr float kDieY = -4.3f;  // 0.9 below the mouth, where a late cat still gets its food
constexpr float kTrackEnd = 2.4f;
constexpr float kStripShare = 300 / UI_Background::BG_HEIGHT;
constexpr float kBackdropHeight = 2040;  // design pixels

// Food is drawn between the cat and the effects.
constexpr int kBackgroundOrder = -200, kPraiseOrder = -150, kCatOrder = -100, kEffectOrder = 10;

// Rocks a piece of food. Each keeps its own phase.
class Wobble : public Component {
  // One full swing takes 2 pi / 7, about 0.9 s, and turns the picture by up to 7 either way. The
  // tile that holds the picture stays upright.
  void OnUpdate() override { GetObject().rotation = 7 * static_cast<float>(std::sin(Time::Now() * 7 + m_phase)); }

  float m_phase = Random::Cosmetic(0, 2 * kPi);
};

// A child whose sprites have their design size.
Object& AddArt(Object& parent, std::string name, Vec3 position = Vec3(0)) {
  Object& art = parent.AddChild(std::move(name), position);
  art.scale = Vec2(kArtScale);
  return art;
}

void BuildTile(Object& tile) {
  Object& picture = AddArt(tile, "Picture");
  picture.Add<Wobble>();
  tile.Add<TileController>(picture.Add<SpriteRenderer>());
}

void BuildFoodDrop(Object& drop) {
  Object& picture = AddArt(drop, "Picture", {0, 0.25f, 0});
  picture.Add<SpriteRenderer>();
  kit::PopIn(picture, 0.2f);
}

UI_Background& BuildBackground(Object& root) {
  Object& canvas = kit::ScreenCanvas(root, "Background", kBackgroundOrder);
  // Fits the canvas by width, which UI_Background relies on when it works out the strip's height
  // from BG_WIDTH.
  canvas.Get<Canvas>()->SetMatch(0);
  const auto onFloorLine = [&](const char* name, float height) -> Image& {
    Object& object = kit::Group(canvas, name, {.size = {UI_Background::BG_WIDTH, height}});
    // Both pictures start on one line, at 300 / 1920 or 15.6% of the height. With the pivot at the
    // bottom the backdrop grows up from it; the strip gets its height from UI_Background, which
    // also moves it down by as much.
    object.anchorMin.y = object.anchorMax.y = kStripShare;
    object.pivot.y = 0;
    return object.Add<Image>();
  };
  // A canvas 2600 high has 2194 to fill above the line, so the backdrop stretches; at 2400 it
  // needs 2025 and keeps its 2040.
  Image& backdrop = onFloorLine("Backdrop", std::max(kBackdropHeight, canvas.size.y * (1 - kStripShare)));
  return canvas.Add<UI_Background>(backdrop, onFloorLine("Strip", 0));
}

std::vector<Animator*> BuildPraise(Object& player) {
  Object& holder = AddArt(player, "Praise", {0, 0.3f, 0});
  std::vector<Animator*> texts;
  for (const auto& [word, color] : {std::pair("Yummy!", kit::kPink), std::pair("Tasty!", kit::kSun),
                                    std::pair("Nom nom!", kit::kMint), std::pair("Purrfect!", kit::kCoral)}) {
    // Relative to the player this is 0.3 - 0.6 * 0.667, or -0.1. The sorting order puts the words
    // behind the cat.
    Text& text = holder.AddChild(word, {0, -0.6f, 0}).Add<Text>(word, kit::Colored(kit::Sized(kit::kTitle, 80), color));
    text.sortingOrder = kPraiseOrder;
    texts.push_back(&kit::Praise(text, "pop", 0.7f).AddTrigger("on", "pop"));
  }
  return texts;
}

PlayerController& BuildPlayer(Object& root, Object& eatEffect, float spread) {
  Object& player = root.AddChild("Player", {0, kPlayerY, 0});
  // About 4.34 below the player, which puts the feet at -5. The cat is scaled from here, so
  // another size leaves its feet on the floor.
  Object& feet = player.AddChild("Feet", {0, kFeetY - kPlayerY, 0});
  feet.scale = Vec2(kCatScale);
  kit::WorldSprite(feet, "Cat/shadow", Vec3(0), kCatOrder - 1);
  Skeleton& cat = feet.AddChild("Cat").Add<Skeleton>(Resources::GetRig("Yumble/cat"));
  cat.sortingOrder = kCatOrder;
  auto& controller = player.Add<PlayerController>(PlayerController::View{
      .posMaxX = root.AddChild("Track end", {kTrackEnd * spread, 0, 0}),
      .anim = cat.GetObject().Add<CatAnim>(cat, CatAnim::Names{"hungry", "eat", "eat_long", "end_eat_long"}),
      .animTxts = BuildPraise(player),
      .fxTakeNote = eatEffect,
  });
  // Replaces the default of 0.6625: 0.8 at a spread of 1, about 1.07 at the widest.
  controller.m_mouthWidth = 0.8f * spread;
  return controller;
}

Object& BuildTutorial(Object& root) {
  Object& tutorial = AddArt(root, "Tutorial", {0, kFeetY + 0.45f, 0});
  // The HUD shows and hides it together with the start menu.
  tutorial.SetActive(false);
  kit::WorldSprite(tutorial, "Yumble/Textures/Effects/slide", Vec3(0), kCatOrder - 2);
  Object& hand = kit::WorldSprite(tutorial, "UI/hand", {-3, 0, 0}, kEffectOrder).GetObject();
  // Glides from -3 to 3 and back without end, one second each way. In world units that is -2 to 2.
  tween::LocalMoveX(hand, 3, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  return tutorial;
}

void BuildScene(Object& root) {
  // A taller phone sees more sky. On a tablet the lanes, the track and the mouth's reach spread with the width.
  Camera::Main().orthographicSize = kCameraSize * MainGameUtils::deviceHeightMultiplier();
  // Capped at 4/3, so on a still wider screen the lanes stop spreading.
  const float spread = std::min(MainGameUtils::deviceWidthMultiplier(), 4.0f / 3);

  const Template tile{"Food", BuildTile};
  const Template group{"Group", [](Object& object) { object.Add<TileGroup>(); }};
  const Template drop{"Dropped food", BuildFoodDrop};
  const std::vector<YB_PoolItem::PoolItem> pooled{
      {tile, 60, 4096}, {group, GameController::kGroupsOnBoard, GameController::kGroupsOnBoard}, {drop, 1, 1}};

  UI_Background& background = BuildBackground(root);
  Object& eatEffect = AddArt(root, "Eat effect");
  PlayerController& player = BuildPlayer(root, eatEffect, spread);
  Object& tutorial = BuildTutorial(root);
  Object& board = root.AddChild("Board");
  YB_MainGameUI& hud = BuildHud(root, tutorial, board);

  // After the player, so that the food is tested against where the finger is in this frame.
  Object& rules = root.AddChild("Game");
  auto& game = rules.Add<GameController>(GameController::View{
      .mainUI = hud,
      .poolItem = rules.AddChild("Items").Add<YB_PoolItem>(pooled),
      .skinManager = rules.Add<SkinManager>(LoadAsset<YB_SkinData>(YB_SkinData::PATH).value()),
      .themeManager =
          rules.Add<ThemeManager>(LoadAsset<YB_ThemeData>(YB_ThemeData::PATH).value(), eatEffect, background),
      .noteManager = rules.Add<NoteManager>(tile, group),
      .playerController = player,
      .poolParent = board,
      .posDie = root.AddChild("Die line", {0, kDieY, 0}),
      .tutTrans = tutorial,
      .foodDropPref = drop,
  });
  game.m_tileLongRate = 0.15f;
  // The lanes take the same factor as the track and the mouth, or the outer ones would no longer
  // match the cat's reach.
  for (float& x : game.m_notePosX) x *= spread;
  BuildTouchHint(hud, game);
  BuildPopUpLayer(root);
}

// Of the themes' backdrops, only the next game's (its own and its bottom's).
std::vector<std::string> Preload() {
  using namespace GameDataFilePath;
  std::vector<std::string> paths{"UI/", "Cat/", "Rigs/", Pawkeys::kSongListArt};
  const std::optional<std::string> theme = GameController::PickNextTheme();
  const std::string backdrops = "Yumble/Textures/Background/";
  for (const std::string& file : Resources::List("Yumble/")) {
    // Files outside the backdrop folder are all taken. A backdrop is taken if its path begins with
    // that of the next theme, or if no theme was picked.
    if (!theme || !file.starts_with(backdrops) || file.starts_with(ThemeResourcePath(THEME_SPRITE_BG, *theme)))
      paths.push_back(file);
  }
  return paths;
}

}  // namespace

// Stores builders under ids and paths, so it has to run before the scene is opened or a template
// is looked up.
void RegisterYumble() {
  Scenes::Register(SceneID::YumbleMainGame,
                   {"YumbleMainGame", CheckedBuild("song", GameController::CheckContent, BuildScene), Preload});
  RegisterEatEffects();
  Templates::Register(Pawkeys::kYumbleSongRow,
                      [](Object& row) { row.Add<YB_UISongListItem>(Pawkeys::BuildSongRowView(row)); });
  Templates::Register(GameDataFilePath::YB_POPUP_YBRESULT,
                      [](Object& root) { root.Add<UI_PopUp_YBResult>(Pawkeys::BuildSongResultView(root)); });
}

}  // namespace Harlune::Yumble
