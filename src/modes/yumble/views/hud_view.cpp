/*
 * Builds the HUD (star bar, song title, start menu and final cheer) and hands its parts to
 * YB_MainGameUI as a view. Two small components look at the scene each frame: one shows the touch
 * hint while the game waits, the other hides food behind the star bar. BuildHud comes first, since
 * the game takes the HUD it returns and BuildTouchHint needs both.
 */
#include "modes/yumble/views/hud_view.h"

#include "engine/host/time.h"
#include "kit/controls.h"
#include "kit/effects.h"
#include "modes/yumble/yb_main_game_ui.h"
#include "shell/screen/custom_safe_area.h"

namespace Harlune::Yumble {
namespace {

using kit::Anchor;

// Sits on the HUD and not on the hint, so it can go on watching the game while the hint is off.
class TouchHint : public Component {
 public:
  TouchHint(const GameController& game, Object& hint) : m_game(game), m_hint(hint) {}

 private:
  void OnUpdate() override {
    using enum GameController::GameState;
    const auto state = m_game.CurrentState();
    m_hint.SetActive(m_game.CanStart() && (state == Initialize || state == Continue));
  }

  const GameController& m_game;
  Object& m_hint;
};

// Food shows only once it is wholly below the star bar, and fades in as it comes out from under it.
class BelowStarBar : public Component {
 public:
  explicit BelowStarBar(const Object& bar) : m_bar(bar) {}

 private:
  static constexpr float kFadeSeconds = 0.15f;

  void OnUpdate() override {
    float line = m_bar.WorldRect().min.y;
    // Pictures in the row may reach lower than the row itself, so the lowest bottom edge counts.
    for (const Image* part : m_bar.GetAll<Image>()) line = std::min(line, part->GetObject().WorldRect().min.y);
    for (SpriteRenderer* food : GetObject().GetAll<SpriteRenderer>()) {
      // Tests the food's top edge: a piece that still crosses the line gets alpha 0. Once clear, a
      // frame of 0.03 s adds 0.2, so it is opaque after five.
      const bool isClear = food->GetObject().ToWorld()(food->LocalBounds()).max.y <= line;
      food->color.a = isClear ? std::min(1.0f, food->color.a + Time::Delta() / kFadeSeconds) : 0;
    }
  }

  const Object& m_bar;
};

}  // namespace

YB_MainGameUI& BuildHud(Object& root, Object& tutorial, Object& board) {
  Object& canvas = kit::ScreenCanvas(root, "HUD");
  Image& bar =
      kit::ProgressBar(SafeAreaPanel(canvas), {.anchor = Anchor::Top, .offset = {-14, -92}, .size = {800, 46}});
  const kit::Stars stars = kit::StarsAlong(bar, {0.33f, 0.67f, 1});
  // Added to the board because it goes through the sprites found from its own object.
  board.Add<BelowStarBar>(*stars.row);

  Object& title = kit::Box(canvas, "Song", {.offset = {0, 290}, .size = {860, 150}}, kit::kCream, 75);
  kit::Picture(title, "UI/notes", {.anchor = Anchor::Left, .offset = {92, 2}, .size = Vec2(92)}, kit::kPink);
  Text& songName = kit::Label(title, "", {.offset = {44, 0}, .size = {660, 100}}, kit::kHeading);

  // The ways out come and go with the start button, so that no drag can land on them.
  Object& menu = kit::Group(canvas, "Menu", {.offset = {0, 70}});
  // Hidden until PrepareNewGame shows it through DisplayTut.
  menu.SetActive(false);
  kit::PopIn(menu, 0.25f);
  auto& hud = canvas.Add<YB_MainGameUI>(YB_MainGameUI::View{
      .btnStart = menu,
      .startUI = title,
      .tut = tutorial,
      .txtSongName = songName,
      .sliChallengeScore = bar.GetObject().Add<Slider>(bar),
      .imgStarNormal = stars.empty,
      .objStarChallenge = stars.won,
      .vfxCompletedSong = kit::Cheer(canvas, "All eaten!"),
  });
  // The buttons come after the HUD component because their clicks are bound to it.
  Button& start = kit::Button(menu, "Start", {.size = {460, 180}}, {.icon = "UI/play", .textSize = 80});
  kit::Pulse(start.OnClick(hud, &YB_MainGameUI::OnButtonStart).GetObject(), 1.05f);
  kit::IconButton(menu, "Home", "UI/home", {.offset = {-350, 0}}).OnClick(hud, &YB_MainGameUI::OnButtonMenuHome);
  kit::IconButton(menu, "Songs", "UI/list", {.offset = {350, 0}}).OnClick(hud, &YB_MainGameUI::OnButtonListSong);
  return hud;
}

void BuildTouchHint(YB_MainGameUI& hud, const GameController& game) {
  // The same offset as the menu, whose place it takes.
  Object& hint = kit::Group(hud.GetObject(), "Hint", {.offset = {0, 70}});
  hint.SetActive(false);
  kit::Label(hint, "Touch and drag to eat!", {}, kit::Sized(kit::kCaption, 78));
  kit::Pulse(hint);
  hud.GetObject().Add<TouchHint>(game, hint);
}

}  // namespace Harlune::Yumble
