#include "modes/veerway/views/stage_view.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene_tree.h"
#include "engine/storage/resources.h"
#include "kit/effects.h"
#include "kit/layout.h"
#include "modes/purrloop/views/cat_view.h"
#include "modes/purrloop/views/scenery.h"
#include "modes/veerway/stage/vey_phase_controller.h"
#include "modes/veerway/vey_battle_controller.h"
#include "modes/veerway/views/art.h"

namespace Harlune::Veerway {
namespace {

constexpr float kCatScale = 0.8f;
constexpr std::array<Vec2, 4> kCatPlaces{{{-3.75f, -6.1f}, {-1.35f, -4.75f}, {1.35f, -4.75f}, {3.75f, -6.1f}}};
constexpr float kPresenterY = -0.85f;  // its feet, from the board's centre
// On a tablet the presenter stands as far above its parent as the board's centre lies below the screen's.
constexpr float kPresenterRise = 6.8f;
constexpr float kTileInset = 1.9f;  // from the slot at the screen's edge
constexpr int kTileOrder = 2;

// Keeps a band on its own side of the seam between the backgrounds: the band that is pushed back slides off the screen
// rather than over onto the other's side.
class KeepToSide : public Component {
 public:
  // `side` is -1 for the band on the left of the seam, 1 for the one on its right.
  KeepToSide(const Object& band, float side) : m_band(band), m_side(side) {}

 private:
  static constexpr float kGap = 0.15f;  // world units between the band and the seam

  void OnStart() override { m_battle = FindFirst<Vey_BattleController>(true); }

  void OnUpdate() override {
    Object& holder = GetObject();
    const std::optional<float> edge = InnerEdge();
    if (!m_battle || !m_battle->IsActive() || !edge) {
      holder.position.x = 0;
      return;
    }
    const Rect view = Camera::Main().View();
    const float seam = view.min.x + m_battle->BackgroundFill() * view.Size().x;
    const float overlap = (seam - (*edge - holder.position.x)) * m_side + kGap;
    holder.position.x = std::max(0.0f, overlap) * m_side;
  }

  // The world x of the band's side that faces the seam. Each cat counts with the widest pose it has shown, so that
  // the band does not shake to its dance.
  std::optional<float> InnerEdge() {
    std::optional<float> edge;
    for (const Skeleton* cat : m_band.GetAll<Skeleton>()) {
      const Rect pose = cat->LocalBounds();
      const auto [seen, isNew] = m_widest.try_emplace(cat, pose);
      Rect& widest = seen->second;
      if (!isNew) widest = widest.Including(pose.min).Including(pose.max);
      const Rect world = cat->GetObject().ToWorld()(widest);
      const float x = m_side < 0 ? world.max.x : world.min.x;
      edge = edge ? (m_side < 0 ? std::max(*edge, x) : std::min(*edge, x)) : x;
    }
    return edge;
  }

  const Object& m_band;
  const float m_side;
  Handle<Vey_BattleController> m_battle;
  std::unordered_map<const Skeleton*, Rect> m_widest;
};

Vey_CatController& BuildCat(Object& parent, std::string name, Vec2 place, const std::string& rig = "Rigs/cat") {
  Object& cat = parent.AddChild(std::move(name), Vec3(place, 0));
  Purrloop::CatRestAnimation& resting = Purrloop::BuildRestingCat(cat);
  resting.GetObject().scale = Vec2(kCatScale);
  resting.Anim().SetRig(Resources::GetRig(rig));
  return cat.Add<Vey_CatController>(resting, Purrloop::AddStemPlayer(cat));
}

void BuildOpponent(Object& slot) {
  Object& cat = slot.AddChild("Opponent");
  Object& body = cat.AddChild("Body");
  body.scale = Vec2(kCatScale);
  Purrloop::BuildShadow(body.AddChild("Shadow"));
  cat.Add<Vey_OpponentCatController>(Purrloop::AddStemPlayer(cat));
}

Vey_InstrumentController& BuildOption(Object& parent, bool left) {
  const float side = left ? -1 : 1;
  Object& tile = parent.AddChild("Slot").AddChild(left ? "Left" : "Right", {-side * kTileInset, 0, 0});
  tile.rotation = -side * 4;
  tile.Add<SpriteRenderer>(Resources::GetSprite(Art(left ? "option_left" : "option_right")), kTileOrder);
  SpriteRenderer& icon = tile.AddChild("Icon", {0, 0.04f, 0}).Add<SpriteRenderer>(nullptr, kTileOrder + 1);
  icon.GetObject().scale = Vec2(1.25f);
  kit::Pulse(icon.GetObject(), 1.08f, 0.5f);

  Object& locked = tile.AddChild("Locked");
  locked.scale = Vec2(1.6f);
  Purrloop::AddLockBadges(locked, kTileOrder + 2);

  auto& option = tile.Add<Vey_InstrumentController>(icon, locked);
  tile.Add<Collider>(Vec2(3.1f)).down.Connect(option, [&option](const Touch&) { option.OnPointerDown(); });
  return option;
}

}  // namespace

void BuildStage(Object& root, int phase) {
  Object& choosing = root.AddChild("Choosing");
  const Purrloop::Scenery scenery = Purrloop::BuildScenery(choosing, phase);
  Object& cats = choosing.AddChild("Cats");
  Object& options = choosing.AddChild("Options");
  kit::WorldSprite(options, Art("podium"), {0, kPresenterY, 0}, Purrloop::kBoardOrder + 1);
  Object& presenterAnchor = options.AddChild("Presenter anchor", {0, kPresenterY - kPresenterRise, -0.1f});

  Object& arena = root.AddChild("Arena", {0, -0.3f, 0});
  Object& mine = arena.AddChild("Mine").AddChild("Slots");
  Object& opponents = arena.AddChild("Opponents").AddChild("Slots");
  mine.Parent()->Add<KeepToSide>(mine, -1);
  opponents.Parent()->Add<KeepToSide>(opponents, 1);
  for (const Vec2 place : kCatPlaces) {
    BuildCat(cats, "Cat", place);
    mine.AddChild("Slot");
    BuildOpponent(opponents.AddChild("Slot"));
  }

  Object& store = root.AddChild("Store");
  root.Add<Vey_PhaseController>(Vey_PhaseController::View{
      .catManager = store.Add<Vey_CatManager>(Purrloop::BuildHighlight(store, kCatScale)),
      .stageTrans = scenery.stage,
      .instrumentSlotBG = scenery.board,
      .catContent = cats,
      .optionContent = options,
      .leftInstrument = BuildOption(options, true),
      .rightInstrument = BuildOption(options, false),
      .catOnStage = BuildCat(presenterAnchor, "Presenter", Vec2(0), "Rigs/host_cat"),
      .leftSpeaker = Purrloop::BuildSpeaker(cats, "Left speaker", phase, {-4.3f, -3.1f}, 0.85f),
      .rightSpeaker = Purrloop::BuildSpeaker(cats, "Right speaker", phase, {4.3f, -3.1f}, 0.85f),
      .mineStage = mine,
      .opponentStage = opponents,
  });
}

}  // namespace Harlune::Veerway
