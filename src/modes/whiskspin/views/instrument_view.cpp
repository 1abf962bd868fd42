/*
 * Builds one instrument's pad: a waiting ring, a touch ring in its own window, the disc with its
 * icon, and the record that takes their place. BuildInstrument makes the parts under one
 * world-space canvas and hands them to InstrumentController, which gets the pad's touches.
 * PadLight works apart from the controller: it reads the waiting ring's fill and derives the pad's
 * tint and size from it.
 */
#include "modes/whiskspin/views/instrument_view.h"

#include "engine/anim/animator.h"
#include "kit/controls.h"
#include "kit/effects.h"
#include "modes/whiskspin/stage/instrument_controller.h"
#include "modes/whiskspin/views/art.h"

namespace Harlune::Whiskspin {
namespace {

constexpr Vec2 kRingSize{196};

// Keeps a pad dull until its ring starts to drain, so that the one whose turn is near stands out.
class PadLight : public Component {
 public:
  PadLight(Image& ring, Image& disc, Image& icon) : m_ring(ring), m_disc(disc), m_icon(icon) {}

 private:
  // Applies the dull look at the start, so that the pad does not first show in its built colours.
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override {
    // The light comes up over the first tenth of the drain: a fill of 1 gives 0, 0.95 gives 0.5,
    // and 0.9 or less gives 1.
    const float light = Clamp01((1 - m_ring.fillAmount) * 10);
    m_ring.color = Lerp(Color::Hex(0x6248C0), kit::kSky, light);
    m_disc.color = Lerp(Color::Hex(0x8F80C8), kWhite, light);
    m_icon.color = Lerp(Color::Hex(0xCFC6E8), kWhite, light);
    // This scale is written on each update, so another animation of the same object's scale would
    // be overwritten; animate a child or the parent instead.
    GetObject().scale = Vec2(Lerp(0.88f, 1.0f, Eased(Ease::OutBack, light)));
  }

  Image& m_ring;
  Image& m_disc;
  Image& m_icon;
};

Image& BuildTouchRing(Object& window) {
  Image& glow = kit::Picture(window, "UI/glow", {.size = Vec2(430)}, kit::kSun);
  kit::Pulse(glow.GetObject(), 1.15f, 0.125f);
  // The track is 1.12 times the waiting ring's size, about 220 against 196, so the touch ring runs
  // outside it.
  Object& track = kit::Picture(window, Art("window"), {.size = kRingSize * 1.12f}).GetObject();
  Image& fill = kit::Picture(track, "UI/ring", kit::kFill, kit::kSun);
  fill.fill = Image::Fill::Radial;
  return fill;
}

Object& BuildTouchEffect(Object& parent) {
  Object& effect = kit::Group(parent, "Effect");
  Image& wave = kit::Picture(effect, "UI/ring", {.size = kRingSize}, kit::kSun);
  const auto spread = [&wave] {
    // One progress value drives both size and fading: halfway the wave is 1.6 times its size and
    // half transparent, and at the end 2.2 times and gone.
    return tween::Float(wave, 0, 1, 0.45f, [&wave](float progress) {
      wave.GetObject().scale = Vec2(1 + progress * 1.2f);
      wave.color.a = 1 - progress;
    });
  };
  // As the entry state, the wave needs no trigger of its own.
  effect.Add<Animator>().AddState("spread", spread).SetEntry("spread");
  kit::Emit(effect, kit::Sparkles());
  return effect;
}

Object& BuildTutorialMarker(Object& parent) {
  Object& marker = kit::Group(parent, "Marker");
  marker.Add<Canvas>(Canvas::Space::Nested, kit::kPopupOrder + 1);  // above the spotlight's shade
  Object& hand = kit::Picture(marker, "UI/hand", {.offset = {58, -88}, .size = {124, 150}}).GetObject();
  hand.rotation = 18;
  kit::Hover(hand, 18, 0.2f);
  Object& word = kit::Label(marker, "Tap!", {.offset = {0, 175}}, kit::Sized(kit::kTitle, 84)).GetObject();
  kit::Pulse(word, 1.12f, 0.2f);
  return marker;
}

}  // namespace

void BuildInstrument(Object& root) {
  Object& pad = kit::Group(root, "Pad", {.size = {206, 230}});
  Canvas& canvas = pad.Add<Canvas>(Canvas::Space::World, 10);

  Object& active = kit::Group(pad, "Active");
  Image& waitingRing = kit::ProgressRing(active, {.size = kRingSize});
  Object& window = kit::Group(active, "Window");
  Image& touchRing = BuildTouchRing(window);
  Image& disc = kit::Picture(active, Art("pad"), {.size = Vec2(156)});
  Image& icon = kit::Group(active, "Icon", {.size = Vec2(122)}).Add<Image>();
  // The light sits on the group of the waiting pad, so its scaling takes in both rings, the disc
  // and the icon but leaves the record alone.
  active.Add<PadLight>(waitingRing, disc, icon);

  Object& inactive = kit::Group(pad, "Mixed");
  Object& record = kit::Picture(inactive, Art("record"), {.size = Vec2(180)}).GetObject();
  kit::Spin(record, 2);
  kit::PopIn(inactive, 0.25f);

  auto& instrument = root.Add<InstrumentController>(InstrumentController::View{
      .iconActive = icon,
      .iconInactive = kit::Group(record, "Icon", {.size = Vec2(88)}).Add<Image>(nullptr, kit::kGrape),
      .canvas = canvas,
      .imgBgFill = waitingRing,
      .imgTouchFill = touchRing,
      .objActive = active,
      .objInactive = inactive,
      .effectTouch = BuildTouchEffect(pad),
      .objTouch = window,
      .objTut = BuildTutorialMarker(pad),
  });
  // The press itself counts, not the release, so that the time a finger stays down does not delay
  // the touch.
  pad.Add<Button>().OnClick(instrument, &InstrumentController::OnButtonTouch).clicksOnPress = true;
}

}  // namespace Harlune::Whiskspin
