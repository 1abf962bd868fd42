#include "modes/veerway/views/stage_view.h"

#include <array>

#include "engine/scene/collider.h"
#include "engine/storage/resources.h"
#include "kit/effects.h"
#include "kit/layout.h"
#include "modes/purrloop/views/cat_view.h"
#include "modes/purrloop/views/scenery.h"
#include "modes/veerway/stage/vey_phase_controller.h"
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
  Object& mine = arena.AddChild("Mine");
  Object& opponents = arena.AddChild("Opponents");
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
