/*
 * Builds the backgrounds, hit effects and picker of the themes out of sprites, tweens and
 * particles. Backgrounds and effects are registered under template paths and built by path, while
 * the picker is built directly and returns its controller. Backgrounds measure the main camera's
 * view once, as they are built, so the camera has to be set up by then. The one-shot effects carry
 * a timer that ends them.
 */
#include "modes/pawkeys/views/theme_views.h"

#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "kit/controls.h"
#include "kit/effects.h"
#include "modes/pawkeys/views/board_views.h"
#include "shell/widgets/auto_destructor.h"

namespace Harlune::Pawkeys {
namespace {

using kit::Anchor;
using Velmora::ThemesInGameController;
using Velmora::VelmoraGamePlay;

// Also the unit of the picker's window, which is three cards wide: 870.
constexpr float kCardWidth = 290;

std::string Art(const std::string& name) { return ThemesInGameDatabase::ART_PATH + name; }

// --- Backgrounds

// The picture, standing on the bottom of the screen, and the lines between the columns.
void BuildScenery(Object& root, const std::string& theme, Color lineColor) {
  const Rect view = Camera::Main().View();
  SpriteRenderer& picture = kit::WorldSprite(root, Art(theme + "/background"), {0, view.min.y, 0}, Order::Background);
  // One scale for both axes keeps the picture's proportions, and the larger ratio makes it cover
  // the view. For a view of 9 by 20 and a sprite of 10 by 16 the ratios are 0.9 and 1.25, so the
  // scale is 1.25. It never drops below 1.
  const Vec2 needed = view.Size() / picture.sprite->WorldSize();
  picture.GetObject().scale = Vec2(std::max({1.0f, needed.x, needed.y}));
  // The board's outer borders get lines only when the view is wider than the board. With four
  // columns, say, the loop then runs from 0 to 4 and draws five lines; otherwise it runs from 1 to
  // 3 and draws the three inner ones.
  const bool showsEdges = view.Size().x > kBoardWidth + 0.1f;
  for (int edge = !showsEdges; edge < VelmoraGamePlay::TILE_COLUMN + showsEdges; ++edge) {
    // Half a column's spacing to the left of its centre is its left border. An index one past the
    // last column gives the right border of the board.
    const float x = VelmoraGamePlay::ColumnX(edge) - VelmoraGamePlay::OFFSET_POSITION / 2;
    SpriteRenderer& line = kit::WorldSprite(root, Art(theme + "/line"), {x, view.min.y, 0}, Order::Lanes);
    line.size = Vec2(0.04f, view.Size().y);
    line.color = lineColor;
  }
}

// Particles that appear anywhere on the screen.
void AddWeather(Object& root, ParticleStyle style) {
  // The view is measured in world units and the particle area in pixels, hence the factor.
  style.area = Camera::Main().View().Size() * kPixelsPerUnit;
  kit::Emit(root.AddChild("Weather"), std::move(style)).sortingOrder = Order::Scenery;
}

void BuildSky(Object& root) {
  BuildScenery(root, "sky", kWhite.WithAlpha(0.7f));
  const Rect view = Camera::Main().View();
  // The first two numbers place a cloud as fractions of the view, and the third is its scale.
  for (const Vec3 place : {Vec3(0.16f, 0.76f, 0.9f), Vec3(0.84f, 0.64f, 0.65f), Vec3(0.6f, 0.9f, 0.55f)}) {
    SpriteRenderer& cloud = kit::WorldSprite(root, Art("cloud"), {view.At(place), 0}, Order::Scenery);
    cloud.color.a = 0.7f;
    Object& object = cloud.GetObject();
    object.scale = Vec2(place.z);
    // Clouds in the left half drift to the right and the others to the left, so each heads inwards
    // first and then swings back and forth. The random durations keep them from moving in step.
    tween::LocalMoveX(object, object.position.x + (place.x < 0.5f ? 1.6f : -1.6f), Random::Cosmetic(7, 11))
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  }
}

void BuildMeadow(Object& root) {
  BuildScenery(root, "meadow", kWhite.WithAlpha(0.8f));
  // A rate of 2.5 and lives of 4 to 7 keep about 14 petals in the air. The burst puts the first
  // ten there at once, so the meadow does not start out empty.
  AddWeather(root, {.sprites = {Resources::GetSprite(Art("petal"))},
                    .colors = {Color::Hex(0xFFB9D2), kit::kCream},
                    .burst = 10,
                    .rate = 2.5f,
                    .life = {4, 7},
                    .speed = {70, 140},
                    .direction = {225, 255},
                    .spin = {-90, 90},
                    .endScale = 0.9f});
}

void BuildSpace(Object& root) {
  BuildScenery(root, "space", kit::kMuted.WithAlpha(0.45f));
  // With no speed the sparkles stay where they appear and only shrink, which reads as twinkling.
  AddWeather(root, {.sprites = {Resources::GetSprite("UI/sparkle")},
                    .colors = {kit::kCream, kit::kSun, kit::kSky},
                    .burst = 8,
                    .rate = 7,
                    .life = {1, 2},
                    .speed = {0, 0},
                    .scale = {0.4f, 0.75f},
                    .endScale = 0.2f});
}

// --- Effects

void AddParticles(Object& effect, ParticleStyle style) {
  kit::Emit(effect, std::move(style)).sortingOrder = Order::Effect;
}

void BuildSparkles(Object& effect) {
  AddParticles(effect, kit::Sparkles());
  // This timer also ends the shockwaves, which call this builder last. Their ring takes 0.45, so
  // it has faded out before the effect goes.
  effect.Add<Utility::AutoDestructor>(0.85f);
}

// A ring that spreads and fades, in a burst of sparkles.
void BuildShockwave(Object& effect, Color color, float reach) {
  SpriteRenderer& ring = kit::WorldSprite(effect, "UI/ring", Vec3(0), Order::Effect);
  ring.color = color;
  // Returns a new tween at each call, so the animator state can start the ring afresh whenever it
  // is entered. The opacity falls as 1 - t * t: halfway through it is still 0.75, and most of the
  // fading comes late.
  const auto spread = [&ring, reach] {
    return tween::Float(ring, 0, 1, 0.45f, [&ring, reach](float t) {
      ring.GetObject().scale = Vec2(Lerp(0.6f, reach, t));
      ring.color.a = 1 - t * t;
    });
  };
  effect.Add<Animator>().AddState("hit", spread).SetEntry("hit");
  BuildSparkles(effect);
}

// Emits steadily and has no timer, unlike the bursts, so whoever holds the effect decides when it
// ends.
void BuildStardust(Object& effect) {
  ParticleStyle dust = kit::Sparkles();
  dust.burst = 4;
  dust.rate = 28;
  AddParticles(effect, dust);
}

// --- The picker

void BuildThemeButton(Object& card) {
  card.anchorMin = card.anchorMax = {0, 0.5f};
  card.size = {kCardWidth, 400};
  // The frame is 18 larger than the icon both ways, which leaves a rim of 9 on every side.
  Object& frame = kit::Round(card, "Frame", {.size = {258, 358}}, kit::kInk, 43).GetObject();
  Image& icon = kit::Group(frame, "Icon", {.size = {240, 340}}).Add<Image>();
  Object& mark = kit::Box(card, "Selected", {.offset = {92, -150}, .size = Vec2(100)}, kit::kMint, 50);
  kit::Picture(mark, "UI/check", {.size = Vec2(70)});
  kit::PopIn(mark, 0.25f);
  card.Add<UIButtonThemesInGame>(kit::Pressable(card), icon, mark);
}

}  // namespace

void BuildMusicNotesEffect(Object& effect) {
  ParticleStyle notes = kit::RisingNotes();
  notes.burst = 5;
  // No steady stream: the five notes of the burst are all there is. The longest of them lives 0.9,
  // just less than the effect's 0.95, so none is cut off.
  notes.rate = 0;
  notes.life = {0.6f, 0.9f};
  notes.speed = {400, 800};
  notes.direction = {30, 150};
  notes.gravity = 900;
  AddParticles(effect, notes);
  effect.Add<Utility::AutoDestructor>(0.95f);
}

// The full strings are the keys by which the themes' assets find these builders. A path changed
// only here or only in an asset would no longer match.
void RegisterThemeTemplates() {
  const std::string backgrounds = "Pawkeys/Prefabs/Backgrounds/", effects = "Pawkeys/Prefabs/Effects/";
  Templates::Register(backgrounds + "Sky", BuildSky);
  Templates::Register(backgrounds + "Meadow", BuildMeadow);
  Templates::Register(backgrounds + "Space", BuildSpace);
  Templates::Register(effects + "Effect_Sparkles", BuildSparkles);
  Templates::Register(effects + "Effect_Stardust", BuildStardust);
  Templates::Register(effects + "Effect_Hit", [](Object& effect) { BuildShockwave(effect, kit::kSky, 1.6f); });
  Templates::Register(effects + "Effect_HitLong", [](Object& effect) { BuildShockwave(effect, kit::kMint, 1.6f); });
  Templates::Register(effects + "Effect_Nova", [](Object& effect) { BuildShockwave(effect, kit::kSun, 2.2f); });
}

ThemesInGameController& BuildThemePicker(Object& root, Object& background) {
  // One above the HUD's order, so the open panel covers the HUD.
  Object& canvas = kit::ScreenCanvas(root, "Theme picker", kit::kHudOrder + 1);
  Button& open = kit::IconButton(canvas, "Themes", Art("picker"),
                                 {.anchor = Anchor::Bottom, .offset = {405, 470}, .size = Vec2(160)}, kit::kSun);
  // Above the start tile, so that a choice can be seen on it.
  Object& panel = kit::Panel(canvas, {.anchor = Anchor::Bottom, .offset = {0, 1190}, .size = {960, 590}});
  panel.SetActive(false);
  kit::PopIn(panel, 0.25f);
  kit::Label(panel, "Themes", {.anchor = Anchor::Top, .offset = {0, -85}}, kit::kHeading);
  auto& scroller = kit::Group(panel, "Choices", {.offset = {0, -45}, .size = {3 * kCardWidth, 420}})
                       .Add<ScrollView>(Axis::Horizontal);

  // The controller sits on the canvas and not on the panel, so it stays active while the panel is
  // hidden and can answer the button that opens it.
  auto& themes = canvas.Add<ThemesInGameController>(
      ThemesInGameController::View{panel, open.GetObject(), scroller, {"Theme", BuildThemeButton}, background});
  open.OnClick(themes, &ThemesInGameController::OnButtonEnableTheme);
  kit::CloseButton(panel).OnClick(themes, &ThemesInGameController::OnButtonCloseThemeUI);
  return themes;
}

}  // namespace Harlune::Pawkeys
