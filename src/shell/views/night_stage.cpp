/*
 * Builds the pieces that several scenes share: a backdrop with eight pulsing stars, a record stage
 * with rising notes, the looks of the bands' cats and a labelled progress bar. Each function adds
 * to the object it is given, except Musician, which only describes a cat.
 */
#include "shell/views/night_stage.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "kit/controls.h"
#include "kit/effects.h"

namespace Harlune {

using kit::Anchor;

Object& NightCanvas(Object& root, std::string name) {
  Object& canvas = kit::ScreenCanvas(root, std::move(name));
  kit::Backdrop(canvas, "Shell/night");
  for (const Vec2 place : {Vec2(-470, -330), Vec2(-250, -90), Vec2(130, -150), Vec2(490, -420), Vec2(-640, -560),
                           Vec2(650, -760), Vec2(-400, -770), Vec2(400, -830)}) {
    Image& star =
        kit::Picture(canvas, "UI/sparkle", {.anchor = Anchor::Top, .offset = place, .size = Vec2(46)}, kit::kCream);
    // Each star draws its own number, so they do not pulse alike.
    kit::Pulse(star.GetObject(), 0.35f, Random::Cosmetic(0.6f, 1.3f));
  }
  return canvas;
}

Object& RecordStage(Object& parent, Vec2 offset) {
  Object& stage = kit::Group(parent, "Stage", {.offset = offset});
  ParticleStyle notes = kit::RisingNotes();
  notes.area = {820, 120};
  notes.burst = 3;
  notes.rate = 3;
  notes.playWhenEnabled = true;
  kit::Group(stage, "Notes", {.offset = {0, 420}}).Add<Particles>(notes);
  kit::Picture(stage, "Shell/record", {.offset = {0, -25}});
  return stage;
}

kit::CatLook Musician(int phase, const std::string& instrument, float scale) {
  // Musician(1, "Guitar", 0.92f) uses the rig "Purrloop/Anims/Phase 1/Guitar".
  return {.rig = fmt::format("Purrloop/Anims/Phase {}/{}", phase, instrument), .animation = "dance", .scale = scale};
}

LoadingBar BuildLoadingBar(Object& parent, Vec2 offset) {
  Object& rim = kit::Round(parent, "Progress", {.offset = offset, .size = {800, 88}}, kit::kCream, 44).GetObject();
  // The bar is 18 smaller than the rim both ways, which leaves an edge of 9 all round.
  return {kit::ProgressBar(rim, {.size = {782, 70}}),
          kit::Label(rim, "", {.offset = {0, -110}}, kit::Sized(kit::kSmall, 56))};
}

}  // namespace Harlune
