/*
 * Builds the band picker and the end popup in code and connects their buttons to the popup
 * components. Both builders lay out a panel under the given root, add the component to that root
 * and bind the clicks to it. The end popup's component also receives a view of the parts it works
 * on, collected while the panel is being built.
 */
#include "modes/veerway/views/popups_view.h"

#include "engine/anim/tween.h"
#include "kit/controls.h"
#include "kit/dialog.h"
#include "kit/effects.h"
#include "modes/purrloop/views/cat_view.h"
#include "modes/veerway/popups/ui_pop_up_vey_end_game.h"
#include "modes/veerway/popups/ui_pop_up_vey_list_phase.h"
#include "modes/veerway/views/art.h"

namespace Harlune::Veerway {
namespace {

using kit::Anchor;

struct PhaseCard {
  int phase;
  std::string place;
  Color color;
  // Each name is appended to the phase's dance folder to form a rig path, so it must be spelled as
  // the rig is.
  std::vector<std::string> band;  // instruments
};

Button& BuildPhaseCard(Object& panel, const PhaseCard& card, float y) {
  const std::string name = "Phase " + std::to_string(card.phase);
  Button& button =
      kit::BlankButton(panel, name, {.anchor = Anchor::Top, .offset = {0, y}, .size = {820, 420}}, card.color, 56);
  Object& face = kit::Face(button);
  const std::string dances = Purrloop::DanceFolder(std::to_string(card.phase));
  // Three cats stand at -250, 0 and 250. A fourth would land at 500, outside a card that reaches
  // only 410 from its centre.
  for (float x = -250; const std::string& instrument : card.band) {
    // Added before the cat and at the same offset, so that it lies beneath its feet.
    kit::Picture(face, "Cat/shadow", {.offset = {x, -88}, .size = {160, 28}});
    kit::Cat(face, {.rig = dances + instrument, .animation = "dance", .scale = 0.6f}, {.offset = {x, -88}});
    x += 250;
  }
  kit::Label(face, name + ": " + card.place, {.anchor = Anchor::Bottom, .offset = {0, 58}});
  return button;
}

void AddReaction(Object& panel, UI_PopUp_VeyEndGame::View& view, const std::string& sprite, float x) {
  Object& plate =
      kit::Round(panel, "Reaction", {.anchor = Anchor::Top, .offset = {x, -500}, .size = {240, 250}}, kit::kLilac, 48)
          .GetObject();
  // A pale outline of the icon marks where it will land.
  Object& target =
      kit::Picture(plate, sprite, {.offset = {0, 40}, .size = Vec2(140)}, kWhite.WithAlpha(0.18f)).GetObject();
  // The three lists grow together, one entry per call, so an index means the same reaction in
  // each. The order of the calls sets that index.
  view.reactionTargets.push_back(&target);
  // The icon is a child of its outline with no offset, so its resting place is the outline's own
  // centre.
  view.reactionIcons.push_back(&kit::Picture(target, sprite, {.size = Vec2(140)}).GetObject());
  view.txtReactions.push_back(
      &kit::Label(plate, "", {.offset = {0, -74}, .size = {210, 70}}, kit::Sized(kit::kHeading, 60)));
}

}  // namespace

void BuildPhaseList(Object& root) {
  Object& panel =
      kit::PopUpDialog(root, "Pick your band", {940, 1170}, {.rig = "Rigs/host_cat", .animation = "wave"}).panel;
  auto& popUp = root.Add<UI_PopUp_VeyListPhase>();
  const PhaseCard cards[] = {{1, "Rooftop", kit::kPink, {"Guitar", "Drums", "Trumpet"}},
                             {2, "Garden", kit::kSky, {"Cello", "Piano", "Flute"}}};
  // The cards sit at -410 and -870. Being 420 high, they leave a gap of 40, and the second ends 90
  // above the bottom of the 1170 panel; a third would not fit.
  for (float y = -410; const PhaseCard& card : cards) {
    // The phase number is copied into the handler because the cards are locals, gone by the time
    // of a click. The popup can be held by reference, as it belongs to the root.
    BuildPhaseCard(panel, card, y).OnClick(popUp, [&popUp, phase = card.phase] { popUp.OnButtonPhase(phase); });
    y -= 460;
  }
  kit::SettingsButton(panel).OnClick(popUp, &UI_PopUp_VeyListPhase::OnButtonSetting);
  popUp.SetCloseButton(kit::CloseButton(panel));
}

void BuildEndPopUp(Object& root, bool isWin) {
  kit::Cover(root);
  // It ends above the tap button, so that a last few taps press nothing on it.
  const kit::Dialog dialog = kit::CatDialog(root, isWin ? "You win!" : "You lose", {900, 1060},
                                            {.skin = 1, .animation = isWin ? "cheer" : "sad", .scale = 1.15f});
  Object& panel = dialog.panel;
  panel.Parent()->position.y = 0;
  dialog.title.style = kit::Colored(kit::kTitle, isWin ? kit::kSun : kit::kSky);
  dialog.title.GetObject().size.y = 150;

  Object& viewers =
      kit::Round(panel, "Viewers", {.anchor = Anchor::Top, .offset = {0, -270}, .size = {440, 130}}, kit::kNight, 65)
          .GetObject();
  Button& next = kit::Button(panel, "Next battle", {.anchor = Anchor::Bottom, .offset = {0, 140}, .size = {780, 160}},
                             {.color = kit::kMint, .icon = Art("bolt"), .textSize = 68});
  UI_PopUp_VeyEndGame::View view{
      .txtView = kit::Label(viewers, "", {.offset = {56, 0}, .size = {260, 100}}, {.size = 80, .color = kit::kCream}),
      .btnNextBattle = next.GetObject(),
      .eyeTrans = kit::Picture(viewers, Art("eye"), {.offset = {-132, 0}, .size = Vec2(112)}).GetObject(),
  };
  // Plates 240 wide at steps of 270 leave 30 between them and 60 to each edge of the 900 panel.
  AddReaction(panel, view, Art("heart"), -270);
  AddReaction(panel, view, Art("flame"), 0);
  AddReaction(panel, view, Art("fish"), 270);

  // The view is moved from here, so every reaction has to be in it by now.
  auto& popUp = root.Add<UI_PopUp_VeyEndGame>(std::move(view));
  next.OnClick(popUp, &UI_PopUp_VeyEndGame::OnButtonNextBattle);
  // Home and the retry button share a row: they span about -389 to -251 and -220 to 390, which
  // lines up with the 780 wide button below.
  kit::IconButton(panel, "Home", "UI/home", {.anchor = Anchor::Bottom, .offset = {-320, 320}, .size = Vec2(138)})
      .OnClick(popUp, &UI_PopUp_VeyEndGame::OnButtonHome);
  kit::Button(panel, "Try again", {.anchor = Anchor::Bottom, .offset = {85, 320}, .size = {610, 150}},
              {.icon = "UI/replay"})
      .OnClick(popUp, &UI_PopUp_VeyEndGame::OnButtonTryAgain);

  // It fades in and does not grow, because the reactions are placed by their world positions at once.
  tween::Fade(root.Add<CanvasGroup>(0.0f), 1, 0.2f);
  // Hung on the root and added last, so that it falls in front of the panel instead of behind it.
  if (isWin) kit::Emit(kit::Group(root, "Confetti", {.offset = {0, 300}}), kit::Confetti());
}

}  // namespace Harlune::Veerway
