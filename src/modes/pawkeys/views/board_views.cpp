/*
 * Builds what stands on the playing board: the pooled tiles, the start tile and the band of cats.
 * Each builder makes objects and sprite renderers, then hands references to them to the component
 * that runs them, such as NoteSimple, NoteMulti or ThemeCatControl. BuildFaces serves the normal,
 * long and start tiles alike, which differ in where the pivot of their faces goes. RegisterTiles
 * only gives the pool its builders and counts, so a change to a builder reaches every tile that
 * the pool makes.
 */
#include "modes/pawkeys/views/board_views.h"

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/object_pool.h"
#include "engine/storage/resources.h"
#include "kit/effects.h"
#include "kit/layout.h"
#include "modes/pawkeys/board/note_multi.h"
#include "modes/pawkeys/themes/theme_cat_control.h"
#include "modes/pawkeys/views/theme_views.h"

namespace Harlune::Pawkeys {
namespace {

using namespace Velmora;

constexpr Vec2 kTile{VelmoraGamePlay::DEFAULT_SIZE_TILE_X, VelmoraGamePlay::DEFAULT_SIZE_TILE_Y};
constexpr int kTilesInAdvance = 10;

// The theme gives it its sprite.
SpriteRenderer& Part(Object& parent, std::string name, float y, int order) {
  return parent.AddChild(std::move(name), {0, y, 0}).Add<SpriteRenderer>(nullptr, order);
}

// `faceHeight` is where the pivot of the faces' sprites goes.
NoteSimple::View BuildFaces(Object& tile, float faceHeight) {
  Object& view = tile.AddChild("View");
  // Pressed hangs on the tile and not on View, so hiding View leaves it visible.
  SpriteRenderer& pressed = Part(tile, "Pressed", faceHeight, Order::PlayedTile);
  pressed.SetActive(false);
  // The collider is raised by half a tile because the tile's origin is on its lower edge.
  return {view, Part(view, "Face", faceHeight, Order::Tile), pressed,
          tile.Add<Collider>(kTile, Vec2(0, kTile.y / 2), LayersMask::TileNote)};
}

// A ring that grows and fades in an endless loop. With delay 0.5 and time 0.75 the age is 0.25,
// which gives scale 0.975 and alpha 0.6. Near age 1 the alpha reaches 0, so the ring has faded out
// before it jumps back to its small size.
SpriteRenderer* BuildRipple(Object& head, float delay) {
  SpriteRenderer& ring = Part(head, "Ripple", 0, Order::TileMark);
  const auto spread = [&ring, delay] {
    const auto show = [&ring, delay](float time) {
      const float age = std::fmod(time + delay, 1.0f);
      ring.GetObject().scale = Vec2(0.8f + age * 0.7f);
      ring.color.a = (1 - age) * 0.8f;
    };
    // Linear, so that two rings half a cycle apart stay evenly spaced.
    return tween::Float(ring, 0, 1, 0.6f, show).SetEase(Ease::Linear).SetLoops(-1);
  };
  ring.GetObject().Add<Animator>().AddState("hold", spread).SetEntry("hold");
  return &ring;
}

void BuildLongTile(Object& tile) {
  // The faces are pivoted at the lower edge, so that a longer tile extends upwards.
  const NoteSimple::View faces = BuildFaces(tile, 0);
  Object& mask = tile.AddChild("Mask");
  // A unit square that stands on its bottom centre, so its scale is also its size and it grows
  // upwards.
  mask.size = Vec2(1);
  mask.pivot = {0.5f, 0};
  SpriteRenderer& head = Part(tile, "Head", 0, Order::HoldHead);
  SpriteRenderer& dot = Part(faces.objView, "Dot", 0, Order::TileMark);
  dot.SetActive(false);
  tile.Add<NoteMulti>(faces,
                      NoteMulti::HoldView{
                          .spriteMask = mask,
                          .dotObject = Part(faces.objView, "Circle", 1.5f, Order::HoldHead),
                          .headObj = head,
                          .tailObj = Part(tile, "Trail", 0, Order::Trail),
                          .sprAnimation = {BuildRipple(head.GetObject(), 0), BuildRipple(head.GetObject(), 0.5f)},
                          .lineObj = Part(faces.noteNormal.GetObject(), "Line", 2.2f, Order::TileMark),
                          .dotObj = dot,
                      });
}

// A halo and a few notes around a cat that plays.
Object& BuildSpotlight(Object& seat) {
  Object& effect = seat.AddChild("Playing", {0, 1.4f, 0});
  // Drawn just behind the cats, while the notes share the cats' order.
  SpriteRenderer& halo = kit::WorldSprite(effect, "UI/glow", Vec3(0), Order::Trail);
  halo.size = Vec2(4.6f);
  halo.color = kit::kSun;
  ParticleStyle notes = kit::RisingNotes();
  notes.burst = 2;
  notes.rate = 4;
  notes.life = {0.35f, 0.7f};
  notes.speed = {350, 520};
  notes.area = {200, 20};
  kit::Emit(effect.AddChild("Notes", {0, 0.9f, 0}), notes).sortingOrder = Order::Cats;
  effect.SetActive(false);
  return effect;
}

}  // namespace

void RegisterTiles() {
  const auto buildNormal = [](Object& tile) { tile.Add<NoteSimple>(BuildFaces(tile, kTile.y / 2)); };
  ObjectPool::Register({VelmoraGamePlay::NOTE_NORMAL, buildNormal}, kTilesInAdvance);
  ObjectPool::Register({VelmoraGamePlay::NOTE_LONG, BuildLongTile}, kTilesInAdvance);
  ObjectPool::Register({NoteSimple::EFFECT_MUSICNOTES, BuildMusicNotesEffect}, 4);
}

NoteStart& BuildStartTile(Object& board) {
  // Counted in tile heights from the bottom of the view, so the camera's size has to be set before
  // this runs.
  const float y = Camera::Main().View().min.y + kTile.y * VelmoraGamePlay::PERFECT_POSITION_TILE;
  Object& tile = board.AddChild(VelmoraGamePlay::START, {VelmoraGamePlay::ColumnX(1), y, 0});
  const NoteSimple::View faces = BuildFaces(tile, kTile.y / 2);
  Object& face = faces.noteNormal.GetObject();
  kit::Label(face, "START", {.offset = {0, -1.15f}}, kit::kCaption).sortingOrder = Order::TileMark;
  // Only the face and its label pulse; the collider is on the tile and keeps its size.
  kit::Pulse(face, 1.04f, 0.5f);
  return tile.Add<NoteStart>(faces);
}

std::vector<std::string> BandRigs() {
  // BuildBand and the scene's preload list both use these paths, so a rig added here is loaded
  // ahead too.
  std::vector<std::string> rigs;
  // One of each fur, so that no two cats look alike.
  for (const char* name : {"Guitar", "Saxophone", "Trumpet", "Keytar", "Singer"}) {
    rigs.push_back(std::string("Purrloop/Anims/Phase 1/") + name);
  }
  return rigs;
}

void BuildBand(Object& root) {
  std::vector<RigRef> rigs;
  std::ranges::transform(BandRigs(), std::back_inserter(rigs), Resources::GetRig);
  Object& band = root.AddChild("Band", {0, Camera::Main().View().min.y + 0.3f, 0});
  Object& cats = band.AddChild("Cats");
  std::vector<MainGame::ThemeCatControl::Seat> seats;
  for (int column = 0; column < VelmoraGamePlay::TILE_COLUMN; ++column) {
    Object& seat = cats.AddChild("Seat " + std::to_string(column + 1), {VelmoraGamePlay::ColumnX(column), 0, 0});
    kit::WorldSprite(seat, "Cat/shadow", Vec3(0), Order::Lanes).GetObject().scale = Vec2(0.7f);
    Skeleton& cat = kit::Cat(seat, {.scale = 0.7f});
    cat.sortingOrder = Order::Cats;
    seats.push_back({.cat = cat, .vfx = BuildSpotlight(seat), .idle = "idle", .action = "dance"});
  }
  band.Add<MainGame::ThemeCatControl>(cats, std::move(seats), std::move(rigs));
}

}  // namespace Harlune::Pawkeys
