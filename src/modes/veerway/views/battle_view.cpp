#include "modes/veerway/views/battle_view.h"

#include "core/util/configured_tweens.h"
#include "kit/controls.h"
#include "kit/effects.h"
#include "modes/purrloop/views/scenery.h"
#include "modes/veerway/views/art.h"
#include "shell/screen/custom_safe_area.h"

namespace Harlune::Veerway {
namespace {

using kit::Anchor;

constexpr float kBarHeight = 84;
constexpr Vec2 kBackgroundSize{1080, 2520};

constexpr float kTagWidth = 196, kTagInset = 110;  // from the bar's end to the middle of a side's name tag

// Keeps its object on the edge of the fill of the image that it is a child of, but between the name tags at the
// bar's ends, so that a battle won or lost leaves it on the screen and clear of both names.
class FillEdge : public Component {
  void OnUpdate() override {
    Object& object = GetObject();
    const float fill = object.Parent()->Get<Image>()->fillAmount;
    const float width = object.Parent()->LocalRect().Size().x;
    // Half its width, with room for its pulse and its tilt, and a gap.
    const float reach = (kTagInset + kTagWidth / 2 + object.size.x * 0.6f + 12) / std::max(width, 1.0f);
    object.anchorMin.x = object.anchorMax.x = std::clamp(fill, std::min(reach, 0.5f), std::max(1 - reach, 0.5f));
  }
};

// Init gives it its picture. It is as wide as the screen, so that its fill lines up with the bar's.
Image& BuildBackground(Object& canvas, std::string name) {
  return kit::Group(canvas, std::move(name), {.size = kBackgroundSize}).Add<Image>();
}

void AddSideTag(Object& bar, const std::string& name, Anchor end, Color color) {
  const float inwards = end == Anchor::BottomLeft ? 1 : -1;
  Object& tag = kit::Box(bar, name + " tag",
                         {.anchor = end, .offset = {inwards * kTagInset, -44}, .size = {kTagWidth, 64}}, color, 32);
  kit::Label(tag, name, {}, kit::kSmall);
}

Image& BuildBar(Object& parent) {
  Object& bar =
      kit::Group(parent, "Battle bar", {.anchor = Anchor::TopBand, .offset = {0, -270}, .size = {0, kBarHeight}});
  bar.anchorMin.x = Vey_BattleController::kBarMargin / kDesignSize.x;
  bar.anchorMax.x = 1 - bar.anchorMin.x;
  kit::Round(bar, "Outline", {.anchor = Anchor::Fill, .size = Vec2(24)}, kit::kInk, kBarHeight);
  kit::Round(bar, "Opponent", kit::kFill, kit::kGrape, kBarHeight);
  Image& mine = kit::Round(bar, "Mine", kit::kFill, kit::kSun, kBarHeight);
  kit::Round(mine.GetObject(), "Gloss", {.anchor = Anchor::TopBand, .offset = {0, -20}, .size = {-80, 12}},
             kWhite.WithAlpha(0.4f), 6);
  Object& knob = kit::Picture(mine.GetObject(), Art("burst")).GetObject();
  kit::Label(knob, "VS", {}, kit::Sized(kit::kTitle, 76));
  knob.rotation = 6;
  knob.Add<FillEdge>();
  kit::Pulse(knob, 1.08f, 0.25f);
  // Under the ends and in front of the burst, which reaches both ends: so each name can be read wherever the bar
  // stands.
  AddSideTag(bar, "You", Anchor::BottomLeft, kit::kSun);
  AddSideTag(bar, "Rivals", Anchor::BottomRight, kit::kGrape);
  return mine;
}

UI_LiveView& BuildLiveView(Object& parent) {
  Object& pill = kit::Round(parent, "Live view", {.anchor = Anchor::TopLeft, .offset = {270, -100}, .size = {460, 100}},
                            kit::kInk, 50)
                     .GetObject();
  Object& live = kit::Round(pill, "Live", {.offset = {-124, 0}, .size = {188, 76}}, kit::kPink, 38).GetObject();
  kit::Pulse(kit::Picture(live, "UI/circle", {.offset = {-60, 0}, .size = Vec2(20)}, kit::kCream).GetObject(), 1.4f);
  constexpr TextStyle kPlain{.size = 48, .color = kit::kCream};
  kit::Label(live, "LIVE", {.offset = {18, 0}}, kPlain);
  kit::Picture(pill, Art("eye"), {.offset = {18, 0}, .size = Vec2(72)});
  return pill.Add<UI_LiveView>(kit::Label(pill, "", {.offset = {134, 0}, .size = {150, 70}}, kPlain));
}

// It takes no taps until it has grown, which is longer than a tap pushes. So the rivals get the first turn, and with it
// their re-attacks, even against a player who is already drumming on the spot.
void GrowInFirst(Object& holder, Button& tap) {
  const auto grow = [&holder, &tap] {
    tap.SetEnabled(false);
    return GrowIn(holder, {1, 0.25f, Ease::OutBack}).OnComplete(tap, [&tap] { tap.SetEnabled(true); });
  };
  holder.Add<Animator>().AddState("grow", grow).SetEntry("grow");
}

Button& BuildTapButton(Object& parent) {
  Object& holder = kit::Group(parent, "Tap holder", {.anchor = Anchor::Bottom, .offset = {0, 200}});
  Button& tap = kit::BlankButton(holder, "Tap", {.size = {680, 260}}, kit::kSun, 70);
  tap.clicksOnPress = true;
  tap.padding = 60;
  GrowInFirst(holder, tap);
  kit::Label(kit::Face(tap), "TAP!", {}, kit::Sized(kit::kCaption, 140));
  for (const float side : {-1.0f, 1.0f}) {
    Object& paw =
        kit::Picture(kit::Face(tap), "UI/paw", {.offset = {side * 240, 0}, .size = Vec2(110)}, kit::kCoral).GetObject();
    paw.rotation = -side * 16;
  }
  auto& sparkles =
      kit::Group(parent, "Sparkles", {.anchor = Anchor::Bottom, .offset = {0, 330}}).Add<Particles>(kit::Sparkles());
  sparkles.style.burst = 5;
  sparkles.style.area = {560, 0};
  sparkles.style.direction = {40, 140};
  return tap.OnClick(sparkles, &Particles::Play);
}

}  // namespace

Vey_BattleController& BuildBattle(Object& scene) {
  Object& backgrounds = kit::ScreenCanvas(scene, "Battle backgrounds", Purrloop::kSceneryOrder);
  backgrounds.Get<Canvas>()->SetMatch(0);
  Image& opponentBG = BuildBackground(backgrounds, "Opponent background");
  Image& mineBG = BuildBackground(backgrounds, "My background");
  kit::Picture(mineBG.GetObject(), Art("seam")).GetObject().Add<FillEdge>();
  backgrounds.SetActive(false);

  Object& canvas = kit::ScreenCanvas(scene, "Tug of war");
  Object& safeArea = SafeAreaPanel(canvas);
  Button& tap = BuildTapButton(safeArea);
  auto& battle = canvas.Add<Vey_BattleController>(Vey_BattleController::View{
      .mineBar = BuildBar(safeArea),
      .mineBG = mineBG,
      .opponentBG = opponentBG,
      .btnTapTapTap = tap.GetObject(),
      .liveView = BuildLiveView(safeArea),
  });
  tap.OnClick(battle, &Vey_BattleController::OnPlayerTap);
  canvas.SetActive(false);
  return battle;
}

}  // namespace Harlune::Veerway
