/*
 * Builds the help, congratulation and next-phase popups and the tutorial overlay, and hands their
 * parts to the components that run them. A popup builder hangs its panel or banner under the root
 * it is given and adds the popup's component to that same root. The tutorial instead makes its own
 * canvas in the scene and returns its component, which the scene passes to the game controller.
 * Sibling order matters here, since later children are drawn in front of earlier ones. Pictures
 * are found by path, so HelpResources names the two icons that a phase's own preload list may
 * lack.
 */
#include "modes/purrloop/views/popup_views.h"

#include "core/game_manager.h"
#include "kit/controls.h"
#include "kit/dialog.h"
#include "kit/effects.h"
#include "modes/purrloop/main_game_controller.h"
#include "modes/purrloop/popups/ui_pop_up_congratulate.h"
#include "modes/purrloop/popups/ui_pop_up_unlock_new_level.h"
#include "modes/purrloop/views/art.h"
#include "modes/purrloop/views/cat_view.h"
#include "modes/purrloop/views/celebration.h"
#include "modes/purrloop/views/stage_view.h"

namespace Harlune::Purrloop {
namespace {

using kit::Anchor;

// Gives the place for the row's picture.
Object& AddHelpRow(Object& panel, int index, std::string text) {
  // The step of 226 equals the row height, so rows adjoin without a gap. Row 0 lies at -292 and
  // row 4 at -1196; a row 5 would be at -1422, beyond the help panel's height of 1380.
  Object& row = kit::Group(
      panel, "Row",
      {.anchor = Anchor::TopBand, .offset = {0, -292 - 226 * static_cast<float>(index)}, .size = {-90, 226}});
  kit::ListRow(row);
  kit::Label(row, std::move(text), {.anchor = Anchor::Right, .offset = {-325, 0}, .size = {600, 180}},
             {.size = 44, .color = kit::kInk, .align = Align::Left, .wrap = true});
  return kit::Group(row, "Picture", {.anchor = Anchor::Left, .offset = {128, 0}});
}

// Used both by the help's rows and by HelpResources, so that what is drawn and what is preloaded
// cannot drift apart.
const std::string kHelpDrag = "Purrloop/Textures/Icons/Drums_active";
const std::string kHelpVideo = "Purrloop/Textures/Icons/Megaphone_locked";

void AddTilePicture(Object& parent, const std::string& icon, Color color) {
  kit::Picture(parent, HudArt("tile"), {.size = Vec2(160)}, color);
  kit::Picture(parent, icon, {.offset = {0, 5}, .size = Vec2(134)});
}

void AddConfetti(Object& root, const kit::Place& place) {
  ParticleStyle confetti = kit::Confetti();

  confetti.area.x = 700;
  kit::Emit(kit::Group(root, "Confetti", place), confetti);
}

// Lays a won star exactly over an empty one by copying its position, size and rotation. The two
// lambdas outlive this call: they capture the star object itself, which belongs to the row, and
// nothing local.
Animator& AddStar(Object& row, const Object& place) {
  Object& star = kit::Picture(row, "UI/star", {.offset = Vec2(place.position), .size = place.size}).GetObject();
  star.rotation = place.rotation;
  kit::Emit(star, kit::Sparkles());
  const auto show = [&star] {
    // The star starts at 1.8 times its size and drops to 1, so that it seems to land on its place.
    // The scale is set here because the tween begins from whatever scale it finds.
    star.scale = Vec2(1.8f);
    return tween::Scale(star, 1, 0.2f).SetEase(Ease::OutBack);
  };
  const auto hide = [&star] { return tween::Scale(star, 0, 0.25f).SetEase(Ease::InBack); };
  return star.Add<Animator>().AddState("show", show).AddState("hide", hide).AddTrigger("hide", "hide").SetEntry("show");
}

}  // namespace

void BuildHelpPopUp(Object& root) {
  Object& panel = kit::PopUpDialog(root, "How to play", {960, 1380}, {.skin = 1, .animation = "wave"}).panel;

  Object& drag = AddHelpRow(panel, 0, "Drag an instrument onto a cat to make it play.");
  AddTilePicture(drag, kHelpDrag, kit::kSun);
  kit::Hover(kit::Picture(drag, "UI/hand", {.offset = {62, -50}, .size = Vec2(110)}).GetObject(), 22, 0.5f);

  Object& loop = AddHelpRow(panel, 1, "A new cat waits in grey and joins in when the ring is full.");
  // Left partly filled on purpose of the text beside it: the new cat joins in only when the ring
  // is full. The combo row below shows its ring complete.
  kit::ProgressRing(loop, {.size = Vec2(156)}).fillAmount = 0.7f;
  kit::Picture(loop, "UI/notes", {.size = Vec2(70)}, kit::kSun);

  Object& controls = AddHelpRow(panel, 2, "Tap a cat to mute it, hear it alone or let it sleep.");
  // Draws a button as a plain picture, with nothing to click. Colours match the control bar that
  // BuildCat makes (sky, mint and coral for mute, solo and remove), so a change there belongs here
  // too.
  const auto control = [&](const std::string& icon, Vec2 offset, Color color) {
    kit::Picture(kit::Box(controls, "Control", {.offset = offset, .size = Vec2(96)}, color, 48), icon,
                 {.size = Vec2(66)});
  };
  control(HudArt("mute"), {-50, 40}, kit::kSky);
  control("UI/listen", {50, 40}, kit::kMint);
  control("UI/close", {0, -42}, kit::kCoral);

  Object& combo = AddHelpRow(panel, 3, "Find the bands that fill the combos. Tap one to see who is in it.");
  kit::ProgressRing(combo, {.size = Vec2(176)}, kit::kPink).fillAmount = 1;
  kit::Picture(combo, "Purrloop/Textures/Combos/bolt_on", {.size = Vec2(122)});

  Object& video = AddHelpRow(panel, 4, "Watch a video to unlock an instrument for good.");
  AddTilePicture(video, kHelpVideo, kit::kMuted);
  kit::Picture(video, HudArt("video_badge"), {.offset = {62, 56}});

  root.Add<UIPopUp>().SetCloseButton(kit::CloseButton(panel));
}

// It takes no touches: the band plays on, and so does the player.
void BuildCongratulatePopUp(Object& root) {
  AddConfetti(root, {.offset = {0, -100}});
  Object& banner = kit::Group(root, "Congratulation", {.anchor = Anchor::Top, .offset = {0, -545}});
  kit::PopIn(banner);
  Object& header = AddRibbon(banner, "Purrfect combo!", {0, -92}).GetObject();

  // Both groups use this one place. Star positions are relative to their group, so a position
  // copied from the empty row fits the won row only while the two coincide.
  const kit::Place above{.offset = {0, 50}};
  Object& empty = *kit::StarRow(banner, above, 142, UI_PopUp_Congratulate::kStars, true).row;
  Object& won = kit::Group(banner, "Won stars", above);
  std::vector<Animator*> stars;
  // Every child of the empty row is taken for a star's place. The won stars go into a group of
  // their own, so the loop doesn't lengthen the list it walks.
  for (const Object* place : empty.Children()) stars.push_back(&AddStar(won, *place));
  root.Add<UI_PopUp_Congratulate>(UI_PopUp_Congratulate::View{
      .starOffGroup = empty,
      .stars = stars,
      .header = header,
      .starScaleUp = {1.3f, 0.2f, Ease::OutQuad},
      .starScaleDown = {1, 0.45f, Ease::OutBounce},
  });
}

std::vector<std::string> HelpResources() { return {kHelpDrag, kHelpVideo}; }

void BuildUnlockNewLevelPopUp(Object& root) {
  // Building the popup changes no level: a following phase that is missing shows as the first.
  GameManager& game = GameManager::Instance();
  // A null result means that there is no such phase. The default phase is the last resort and has
  // to exist, as its pointer is followed without a further test.
  const PhaseData* following = game.FindPhase(MainGameController::FollowingLevel());
  const PhaseData& next = following ? *following : *game.FindPhase(PL_Constant::DEFAULT_PHASE);

  Object& panel = kit::PopUpDialog(root, "All combos found!", {940, 1130}, {.skin = 5, .animation = "cheer"}).panel;

  AddConfetti(root, {.offset = {0, 300}});
  panel.Parent()->SetAsLastChild();  // in front of the confetti

  Object& view = kit::Group(panel, "Next stage", {.anchor = Anchor::Top, .offset = {0, -470}, .size = {800, 560}});
  // Fill with a size of -8 makes the window 792 x 552 inside the 800 x 560 view, so the frame
  // covers its cut edges. The mask crops the scenery, which at 960 x 835 is larger than the window
  // and keeps the proportions of the 16 x 13.92 stage.
  Object& window = kit::Group(view, "Window", {.anchor = Anchor::Fill, .size = Vec2(-8)});
  window.Add<Mask>();
  kit::Group(window, "Scenery", {.offset = {0, 70}, .size = {960, 835}}).Add<Image>(next.BG());
  // Shows the first three instruments at x = -240, 0 and 240. With fewer, the places on the right
  // stay empty. The rig's path is made of the phase's dance folder and the instrument's name, so
  // those dances must be preloaded although this phase isn't being played.
  for (int i = 0; i < 3 && i < std::ssize(next.instruments); ++i) {
    kit::Cat(window, {.rig = DanceFolder(next.id) + next.instruments[i].name, .animation = "dance", .scale = 0.66f},
             {.offset = {static_cast<float>(i - 1) * 240, -240}});
  }
  kit::Picture(view, HudArt("frame"), kit::kFill);
  kit::Label(panel, "Another stage is waiting for you.", {.anchor = Anchor::Bottom, .offset = {0, 300}}, kit::kBody);

  // Added before the buttons, because their click handlers are bound to this component.
  auto& popUp = root.Add<UI_PopUp_UnlockNewLevel>();
  kit::Button(panel, "Next phase", {.anchor = Anchor::Bottom, .offset = {0, 155}, .size = {600, 160}},
              {.color = kit::kMint, .icon = "UI/play"})
      .OnClick(popUp, &UI_PopUp_UnlockNewLevel::OnButtonNextLevel);
  kit::CloseButton(panel).OnClick(popUp, &UI_PopUp_UnlockNewLevel::OnButtonClose);
}

UI_PopUp_Tut& AddTutorialOverlay(Object& scene) {
  Object& overlay = kit::Group(kit::ScreenCanvas(scene, "Tutorial canvas", kTutorialOrder), "Tutorial", kit::kFill);
  // It only points: every combo ends the tutorial, and the way home stays open.
  Object& hole = kit::Spotlight(overlay, false);
  // The text hangs on the hole and the hand on the text, so both follow wherever the spotlight is
  // moved.
  Text& message =
      kit::Label(hole, "Tap a combo to see which cats are in it!", {.offset = {0, -420}, .size = {620, 190}},
                 {.size = 62, .color = kit::kCream, .outline = kit::kInk, .wrap = true});
  kit::Hover(kit::Picture(message.GetObject(), "UI/hand", {.offset = {46, 235}}).GetObject(), 34, 0.45f);
  overlay.SetActive(false);
  return overlay.Add<UI_PopUp_Tut>(SpotlightPopup::View{.mask = hole, .canvasGroup = overlay.Add<CanvasGroup>()},
                                   message);
}

}  // namespace Harlune::Purrloop
