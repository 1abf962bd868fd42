/*
 * Builds the HUD's widgets and joins them to the controller that drives them. BuildHud adds the
 * margins first and the finale late, so the finale comes after them among the screen's children.
 * The parts go by reference into one View, through which UIMainGameController shows and hides
 * them. Two components here run by themselves: Fireworks launches when it is enabled, and
 * ResumeHint follows the game's stage on each update. BuildSongCard reads the current song at
 * once, so the song has to be chosen before the HUD is built.
 */
#include "modes/pawkeys/views/hud_views.h"

#include "core/game_manager.h"
#include "engine/base/random.h"
#include "engine/storage/resources.h"
#include "kit/controls.h"
#include "kit/effects.h"
#include "modes/pawkeys/songs/ui_star_display.h"
#include "modes/pawkeys/views/board_views.h"
#include "modes/pawkeys/views/pop_up_views.h"
#include "shell/screen/custom_safe_area.h"

namespace Harlune::Pawkeys {
namespace {

using kit::Anchor;
using Velmora::UIMainGameController;
using Velmora::VelmoraGamePlay;

// Sets off a few rockets, each time it is shown.
class Fireworks : public Component {
  void OnEnable() override { StartRoutine(Launch()); }

  // The first rocket goes at once and the eleventh 2.4 seconds later, within the three seconds
  // that Celebrate waits before it ends the run.
  Routine Launch() {
    const std::vector<Particles*> rockets = GetObject().GetAll<Particles>(true);
    for (std::size_t i = 0; i < 11; ++i) {
      co_await Seconds(i == 0 ? 0 : 0.24f);
      // Five emitters serve eleven launches, so the sixth launch uses the first emitter again.
      Particles& rocket = *rockets[i % rockets.size()];
      // Even launches go to the left half and odd ones to the right, at least 80 from the middle.
      rocket.GetObject().position = {Random::Cosmetic(80, 380) * (i % 2 ? 1 : -1), Random::Cosmetic(-250, 620), 0};
      rocket.Play();
    }
  }
};

// While play is suspended, points at the tile to go on with, unless it is too early to tap it.
class ResumeHint : public Component {
 public:
  // Added to the screen and not to the hint, so that hiding the hint does not switch this
  // component off too.
  ResumeHint(const VelmoraGamePlay& game, Object& hint, Object& hand) : m_game(game), m_hint(hint), m_hand(hand) {}

 private:
  void OnUpdate() override {
    m_hint.SetActive(m_game.CurrentGameStage == VelmoraGamePlay::GameStage::Continue);
    if (!m_hint.IsActive()) return;
    const Velmora::NoteSimple* next = m_game.GetNoteNeedTouch();
    m_hand.SetActive(next && next->IsClickable() && !m_game.IsFarAway(*next));
    if (next) m_hand.SetWorldPosition(next->GetObject().WorldPosition() + Vec3(0.3f, 1.6f, 0));
  }

  const VelmoraGamePlay& m_game;
  Object &m_hint, &m_hand;
};

Object& BuildFireworks(Object& screen) {
  Object& finale = kit::Cheer(screen, "Bravo!");
  Object& show = kit::Group(finale, "Fireworks");
  // The rockets were added after the label; as the last child it is drawn over them.
  finale.Find("Label")->SetAsLastChild();
  for (const Color color : {kit::kPink, kit::kSun, kit::kGrape, kit::kCoral, kit::kMint}) {
    show.AddChild("Rocket").Add<Particles>(ParticleStyle{.sprites = {Resources::GetSprite("UI/sparkle")},
                                                         .colors = {color, color, color, kit::kCream},
                                                         .burst = 40,
                                                         .life = {0.9f, 1.3f},
                                                         .speed = {500, 1100},
                                                         .scale = {0.9f, 1.5f},
                                                         .spin = {-200, 200},
                                                         .gravity = 420,
                                                         .drag = 3});
  }
  // Added once the rockets exist, as Launch divides by their number.
  show.Add<Fireworks>();
  return finale;
}

Animator* BuildGrade(Object& parent, const std::string& text, Color color) {
  Text& label =
      kit::Label(parent, text, {.anchor = Anchor::Top, .offset = {0, -340}}, kit::Colored(kit::kTitle, color));
  return &kit::Praise(label, UIMainGameController::m_animTxtQualityCatName, 40);
}

// The song's name and its best stars.
Text& BuildSongCard(Object& statusBar) {
  Object& card = kit::Panel(statusBar, {.anchor = Anchor::Top, .offset = {0, -305}, .size = {720, 230}});
  const kit::Stars stars = kit::StarRow(card, {.offset = {0, -36}}, 76);
  auto& best = card.Add<UIStarDisplay>(stars.empty[0]->sprite, Resources::GetSprite("UI/star"), stars.empty);
  if (const SongRef& song = GameManager::Instance().CurrentSong) best.DisplaySongStar(song->ID);
  // Empty until the controller's OnStart writes the song's name.
  return kit::Label(card, "", {.offset = {0, 48}, .size = {620, 90}}, kit::Sized(kit::kHeading, 68));
}

// Shades a wide screen beside the board, where a touch is no wrong tap.
void BuildMargins(Object& screen) {
  // A screen 1600 wide with a board of 1000 leaves 300 a side, and each margin's centre lies 150
  // in from its edge. Where the board fills the screen the width is zero or less and nothing is
  // built.
  const float width = (screen.LocalRect().Size().x - kBoardWidth * kPixelsPerUnit) / 2;
  if (width < 1) return;
  for (const float side : {-1.0f, 1.0f}) {
    Object& margin = kit::Group(screen, "Margin",
                                {.anchor = side < 0 ? Anchor::Left : Anchor::Right,
                                 .offset = {-side * width / 2, 0},
                                 .size = {width, screen.LocalRect().Size().y}});
    margin.Add<Image>(nullptr, kit::kInk.WithAlpha(0.22f));
    margin.Add<Widget>();
  }
}

}  // namespace

UIMainGameController& BuildHud(Object& screen, VelmoraGamePlay& game, Velmora::ThemesInGameController& themes) {
  BuildMargins(screen);
  Object& top = SafeAreaPanel(screen);
  // On the safe area itself and not in the status bar, so OffStatusBar leaves the progress
  // visible.
  Image& bar = kit::ProgressBar(top, {.anchor = Anchor::Top, .offset = {-18, -105}, .size = {620, 44}});
  // Three marks, as ProcessShowStar indexes both star lists with 0 to 2.
  const kit::Stars stars = kit::StarsAlong(bar, {1 / 3.0f, 2 / 3.0f, 1});

  Object& statusBar = kit::Group(top, "Status bar", kit::kFill);
  Object& startUI = kit::Group(screen, "Hint", {.anchor = Anchor::Bottom});
  BuildPointingHand(startUI).position = {-50, 450, 0};
  kit::Label(startUI, "Tap the tiles, hold the long ones!", {.offset = {0, 990}}, kit::Sized(kit::kCaption, 56));
  Text& countdown = kit::Label(screen, "", {}, kit::kTitle);
  countdown.SetActive(false);

  Object& resume = kit::Group(screen, "Resume hint", kit::kFill);
  resume.SetActive(false);
  kit::Pulse(kit::Label(resume, "Tap to go on", {.offset = {0, 330}}, kit::Sized(kit::kCaption, 88)).GetObject());
  screen.Add<ResumeHint>(game, resume, BuildPointingHand(resume));

  // The grades are listed best first, because DisplayScore turns grade 3 into index 0.
  auto& hud = screen.Add<UIMainGameController>(
      UIMainGameController::View{
          .statusBar = statusBar,
          .startUI = startUI,
          .txtSongName = BuildSongCard(statusBar),
          .txtStart = countdown,
          .animTxtQualityCat = {BuildGrade(top, "Perfect!", kit::kSun), BuildGrade(top, "Great!", kit::kMint),
                                BuildGrade(top, "Good", kit::kCream)},
          .sliChallengeScore = stars.row->Add<Slider>(bar),
          .imgStarNormal = stars.empty,
          .objStarChallenge = stars.won,
          .vfxCompletedSong = BuildFireworks(screen),
      },
      game, themes);
  // Both buttons are made after the HUD, whose methods they call, and sit in the status bar, so
  // they go when it does.
  kit::IconButton(statusBar, "Home", "UI/home", {.anchor = Anchor::TopLeft, .offset = {100, -105}})
      .OnClick(hud, &UIMainGameController::OnButtonMenuHome);
  kit::IconButton(statusBar, "Songs", "UI/list", {.anchor = Anchor::TopRight, .offset = {-100, -105}})
      .OnClick(hud, &UIMainGameController::OnButtonListSong);
  return hud;
}

}  // namespace Harlune::Pawkeys
