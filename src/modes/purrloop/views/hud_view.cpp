/*
 * Lays out the HUD in the safe area and wires its buttons to the controller. Metronome reads the
 * loop ring's fill and sends a beat to the note in the ring and to the controller, which pulses
 * the combos being counted. Nothing here fills the loop ring: the caller gets it back in Hud to do
 * so.
 */
#include "modes/purrloop/views/hud_view.h"

#include "core/util/configured_tweens.h"
#include "kit/controls.h"
#include "kit/effects.h"
#include "modes/purrloop/views/celebration.h"
#include "shell/screen/custom_safe_area.h"

namespace Harlune::Purrloop {
namespace {

using kit::Anchor;

// These two shape the pulse and also go to the controller, which waits for their 0.32 seconds in
// all; the two uses have to agree.
constexpr TweenConfig kScaleUp{1.14f, 0.08f, Ease::OutQuad};
constexpr TweenConfig kScaleDown{1, 0.24f, Ease::OutSine};

// Tells of each of the loop's sixteen beats, as the loop ring passes it.
class Metronome : public Component {
 public:
  explicit Metronome(const Image& ring) : m_ring(ring) {}

  Signal<> beat;

 private:
  void OnUpdate() override {
    // Rounded up, a fill of 0.01 is beat 1 and 0.07 is beat 2. An empty ring gives 0, which is
    // stored but not signalled, and a frame that skips several beats signals once.
    const int now = static_cast<int>(std::ceil(m_ring.fillAmount * 16));
    if (std::exchange(m_last, now) != now && now > 0) beat();
  }

  const Image& m_ring;
  int m_last = 0;
};

Feedback& AddPulse(Object& object) {
  return object.Add<Feedback>([&object] { return Bump(object, kScaleUp, kScaleDown); });
}

// With a groove, so that an empty ring shows against the night sky.
Image& AddRing(Object& parent, float size, Color color) {
  Image& fill = kit::ProgressRing(parent, {.size = Vec2(size)}, color);
  kit::Picture(*fill.GetObject().Parent(), "UI/ring", kit::kFill, Color::Hex(0x6A56AE)).GetObject().name = "Groove";
  // The groove was added after the fill and would cover it, so the fill is moved to the end.
  fill.GetObject().SetAsLastChild();
  return fill;
}

void BuildComboItem(Object& root) {
  root.size = Vec2(184);
  // The pulse scales the medal alone, while the celebration turns the root. The sparkles hang from
  // the root, so the pulse does not stretch them.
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

}  // namespace

Hud BuildHud(Object& board) {
  Object& hud = SafeAreaPanel(board);
  // A place of 208 leaves a gap of 24 between medals of 184. The cannons fire 16 pieces from each
  // side at each of a celebration's two bursts. The 0 in `rotate` is not read, as the angle comes
  // from `angleRotate`.
  auto& ui = hud.Add<UIMainGameController>(UIMainGameController::View{
      .gmTool = kit::Group(hud, "Developer tools"),
      .comboContent = kit::Group(hud, "Combos", {.anchor = Anchor::Top, .offset = {0, -268}, .size = Vec2(208)}),
      .comboItemPrefab = {"Combo", BuildComboItem},
      .fbPlayer = AddCannons(hud, 16, 1),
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
  // Added after the dark disc and before the note, so that the note comes last and lies on top.
  Image& ring = AddRing(loop, 140, kit::kMint);
  Object& note = kit::Picture(loop, "UI/notes", {.offset = {-2, 0}, .size = Vec2(66)}, kit::kSun).GetObject();
  // It holds a reference to the ring's image, so the two must live equally long; both belong to
  // the loop object.
  auto& metronome = loop.Add<Metronome>(ring);
  metronome.beat.Connect(AddPulse(note), &Feedback::Play);
  metronome.beat.Connect(ui, &UIMainGameController::BeatScale);
  return {ring, ui};
}

}  // namespace Harlune::Purrloop
