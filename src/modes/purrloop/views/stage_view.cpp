/*
 * Builds the template of a phase: scenery, cats with their controls and effects, speakers, and the
 * builders for tiles and the tutorial's hand. BuildStage assembles the parts and gives them to one
 * PhaseController. On each cat a CatController is the centre: its buttons call it, while small
 * components read its state every frame and show it as notes, icons and colours. Tiles are not
 * made here; the controller receives BuildTile together with an empty parent for them.
 */
#include "modes/purrloop/views/stage_view.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/storage/resources.h"
#include "kit/controls.h"
#include "kit/effects.h"
#include "modes/purrloop/phase_controller.h"
#include "modes/purrloop/views/art.h"
#include "modes/purrloop/views/cat_view.h"
#include "modes/purrloop/views/scenery.h"

namespace Harlune::Purrloop {
namespace {

// Given to the cats' colliders and to the tiles as their charMask. The two have to stay the same.
constexpr unsigned kCatLayer = 2;
constexpr int kEffectOrder = 10, kControlBarOrder = 50;

struct Slot {
  Vec2 position;
  float scale;
};
// The front row first, from the middle out: the tutorial fills them in this order. All stand a little to the left,
// because tails and instruments stick out to the right.
constexpr std::array<Slot, 7> kSlots{{
    {{-1.4f, -6.2f}, 0.77f},
    {{1.16f, -6.2f}, 0.77f},
    {{-3.96f, -6.12f}, 0.77f},
    {{3.72f, -6.12f}, 0.77f},
    {{-0.1f, -3.35f}, 0.72f},
    {{-2.5f, -3.35f}, 0.72f},
    {{2.3f, -3.35f}, 0.72f},
}};

// Notes rise from a cat for as long as it is heard.
class PlayingNotes : public Component {
 public:
  PlayingNotes(const CatController& cat, const CatAudioSource& audio, Particles& notes)
      : m_cat(cat), m_audio(audio), m_notes(notes) {}

 private:
  void OnUpdate() override {
    const bool isHeard = m_audio.IsOn() && !m_cat.IsMuted();
    // Acts only when the state changes, so Play and Stop aren't called again on every frame.
    if (std::exchange(m_wasHeard, isHeard) != isHeard) isHeard ? m_notes.Play() : m_notes.Stop();
  }

  const CatController& m_cat;
  const CatAudioSource& m_audio;
  Particles& m_notes;
  bool m_wasHeard = false;
};

// The mute button shows whether the cat is to be heard, also while its stem waits for the wrap; the solo button lights
// up while the cat plays alone.
class ControlStates : public Component {
 public:
  ControlStates(const CatController& cat, Image& muteIcon, Image& soloFace)
      : m_cat(cat),
        m_muteIcon(muteIcon),
        m_soloFace(soloFace),
        m_audible(Resources::GetSprite(HudArt("audible"))),
        m_muted(Resources::GetSprite(HudArt("mute"))) {}

 private:
  void OnEnable() override { Show(); }
  void OnUpdate() override { Show(); }

  void Show() {
    m_muteIcon.sprite = m_cat.IsMuted() ? m_muted : m_audible;
    m_soloFace.color = IsAlone() ? kit::kSun : kit::kMint;
  }

  // Heard while every other cat with an instrument is muted.
  bool IsAlone() const {
    // Worked out from the mute states alone; no solo flag is kept. Muting all the others by hand
    // therefore lights the button as well.
    if (m_cat.IsMuted()) return false;
    bool hasOthers = false;
    for (const Object* sibling : m_cat.GetObject().Parent()->Children()) {
      const auto* other = sibling->Get<CatController>();
      // The speakers share this parent and have no CatController, so they are passed over like the
      // cats without an instrument.
      if (!other || other == &m_cat || !other->Instrument()) continue;
      if (!other->IsMuted()) return false;
      hasOthers = true;
    }
    // A cat that is the only one with an instrument doesn't count as solo, since nobody is muted
    // for it.
    return hasOthers;
  }

  const CatController& m_cat;
  Image& m_muteIcon;
  Image& m_soloFace;
  SpriteRef m_audible, m_muted;
};

Particles& AddEffect(Object& cat, std::string name, float height, ParticleStyle style) {
  Particles& effect = cat.AddChild(std::move(name), {0, height, 0}).Add<Particles>(std::move(style));
  effect.sortingOrder = kEffectOrder;
  return effect;
}

void AddCatEffects(CatController& controller, CatRestAnimation& rest, const CatAudioSource& audio) {
  Object& cat = controller.GetObject();
  ParticleStyle notes = kit::RisingNotes();
  notes.rate = 0.55f;
  notes.area.x = 280;
  cat.Add<PlayingNotes>(controller, audio, AddEffect(cat, "Notes", 4.1f, notes));

  Particles& sparkles = AddEffect(cat, "Sparkles", 1.6f, kit::Sparkles());
  // Squashes the resting body and not the cat itself, whose scale is that of its slot: a tween to
  // 1 would enlarge a cat of 0.77 for good.
  Feedback& bounce = cat.Add<Feedback>([&body = rest.GetObject()] {
    body.scale = {1.18f, 0.8f};
    return tween::Scale(body, 1, 0.6f).SetEase(Ease::OutElastic);
  });
  // The event is shared by all cats, so each handler has to pick out its own. The references it
  // captures are to components, not to locals of this function.
  CatController::OnAddInstrument->Connect(cat, [&](CatController& target, InstrumentController&) {
    if (&target != &controller) return;
    sparkles.Play();
    bounce.Play();
  });
}

Object& AddControlBar(Object& cat, const Slot& slot) {
  // Of one size for both rows, and moved inwards where it would leave the screen.
  const float shift = std::clamp(slot.position.x, -3.3f, 3.3f) - slot.position.x;
  Object& canvas = cat.AddChild("Controls", {shift / slot.scale, 4.55f, 0});
  canvas.Add<Canvas>(Canvas::Space::World, kControlBarOrder);
  canvas.scale /= slot.scale;
  Object& bar = kit::Group(canvas, "Control bar");
  // Moved back by the same shift, in pixels, so that the tail still points at the cat when the
  // bubble has been pushed inwards.
  kit::Picture(bar, HudArt("bubble_tail"), {.offset = {-shift * kPixelsPerUnit, -80}});
  kit::Box(bar, "Bubble", {.size = {396, 156}}, kit::kCream, 78).Add<Widget>();
  kit::PopIn(bar, 0.18f);
  return bar;
}

void BuildCat(Object& cat, const Slot& slot) {
  cat.scale = Vec2(slot.scale);
  // Reaches from 0 to 3.8 in height, so a cat's origin, and with it the slot's position, is at its
  // feet.
  cat.Add<Collider>(Vec2(3, 3.8f), Vec2(0, 1.9f), kCatLayer);
  // The parts come first, because the controller is constructed from them; the buttons come after
  // it, because they are bound to it.
  const CatController::View view{BuildRestingCat(cat), AddStemPlayer(cat), AddControlBar(cat, slot)};
  auto& controller = cat.Add<CatController>(view);
  const auto button = [&](std::string name, const std::string& icon, float x, Color color) -> Button& {
    return kit::IconButton(view.controlBar, std::move(name), icon, {.offset = {x, 0}, .size = Vec2(108)}, color);
  };
  Button& mute = button("Mute", HudArt("audible"), -120, kit::kSky).OnClick(controller, &CatController::OnButtonMute);
  Button& solo = button("Solo", "UI/listen", 0, kit::kMint).OnClick(controller, &CatController::OnButtonPreview);
  // "Icon" and "Fill" are names of children inside the kit's buttons. What Find returns is used
  // without a test, so the names must match.
  view.controlBar.Add<ControlStates>(controller, *kit::Face(mute).Find("Icon")->Get<Image>(),
                                     *kit::Face(solo).Find("Fill")->Get<Image>());
  button("Remove", "UI/close", 120, kit::kCoral).OnClick(controller, &CatController::OnButtonClose);
  AddCatEffects(controller, view.restAnim, view.audio);
}

SpriteRenderer& AddIcon(Object& parent, std::string name) {
  return parent.AddChild(std::move(name), {0, 0.06f, -0.02f}).Add<SpriteRenderer>();
}

void BuildTile(Object& tile) {
  // Stepping by one more on each row keeps like colours apart.
  constexpr std::array kColors{0xFFD966u, 0x7FE8C8u, 0xFF9EC2u, 0x8AD5FFu, 0xFFAB85u};
  // Counts on the tile being the newest child of its parent, so it must be built straight after it
  // is added.
  const auto index = static_cast<std::size_t>(tile.Parent()->ChildCount() - 1);
  kit::WorldSprite(tile, HudArt("tile_well"), Vec3(0), -2);
  SpriteRenderer& plate = kit::WorldSprite(tile, HudArt("tile"));
  // Each group of five begins two colours further on: tile 0 has colour 0, tile 5 has (5 + 2) % 5
  // = 2 and tile 10 has (10 + 4) % 5 = 4.
  plate.color = Color::Hex(kColors[(index + index / kColors.size() * 2) % kColors.size()]);
  AddIcon(plate.GetObject(), "Icon");

  SpriteRenderer& previewBg = kit::WorldSprite(tile, HudArt("tile"), {0, 0, -0.01f});
  previewBg.color = Color::Hex(0x5A4796);

  SpriteRenderer& locked = AddIcon(tile, "Locked");
  // The grey plate and the badges are children of the locked icon, so they appear and vanish with
  // it. The -0.06 undoes the icon's own raise and centres the plate on the tile.
  kit::WorldSprite(locked.GetObject(), HudArt("tile"), {0, -0.06f, 0}, -1).color = kit::kMuted;
  AddLockBadges(locked.GetObject(), 1);

  tile.Add<InstrumentController>(InstrumentController::View{
      .collider = tile.Add<Collider>(Vec2(2, 2.1f)),
      .charMask = kCatLayer,
      .radius = 0.45f,
      .active = plate.GetObject(),
      .previewBg = previewBg.GetObject(),
      .inactive = AddIcon(tile, "In use"),
      .locked = locked,
  });
}

void BuildHand(Object& hand) { kit::WorldSprite(hand, "UI/hand", Vec3(0), kTutorialOrder + 1); }

}  // namespace

void BuildStage(Object& root, int phase) {
  const Scenery scenery = BuildScenery(root, phase);
  Object& cats = root.AddChild("Cats");
  // The cats are added before the speakers, so the first seven children are the cats in the order
  // of the slots.
  for (const Slot& slot : kSlots) {
    BuildCat(cats.AddChild("Cat " + std::to_string(cats.ChildCount() + 1), Vec3(slot.position, 0)), slot);
  }
  Object& store = root.AddChild("Dances");
  root.Add<PhaseController>(PhaseController::View{
      .stage = scenery.stage,
      .instrumentSlotBG = scenery.board,
      .catContent = cats,
      .instrumentContent = root.AddChild("Tiles"),
      .leftSpeaker = BuildSpeaker(cats, "Left speaker", phase, {-4.55f, -3.1f}, 0.82f),
      .rightSpeaker = BuildSpeaker(cats, "Right speaker", phase, {4.55f, -3.1f}, 0.82f),
      .catManager = store.Add<CatManager>(BuildHighlight(store)),
      .instrumentPrefab = {"Tile", BuildTile},
      .handTutPrefab = {"Hand", BuildHand},
  });
}

}  // namespace Harlune::Purrloop
