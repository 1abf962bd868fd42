/*
 * Builds the confetti cannons, which fire whenever the returned feedback is played, and the ribbon
 * with its label.
 */
#include "modes/purrloop/views/celebration.h"

#include "kit/effects.h"
#include "kit/layout.h"
#include "modes/purrloop/views/art.h"

namespace Harlune::Purrloop {

using kit::Anchor;

Feedback& AddCannons(Object& screen, int burst, int salvos) {
  Object& cannons = kit::Group(screen, "Cannons", kit::kFill);
  for (const Anchor side : {Anchor::Left, Anchor::Right}) {
    ParticleStyle confetti = kit::Confetti();
    confetti.burst = burst;
    confetti.area = Vec2(0);
    // Ranges in degrees that mirror each other about the vertical, so both sides shoot upwards and
    // inwards.
    confetti.direction = side == Anchor::Left ? Vec2(40, 85) : Vec2(95, 140);
    kit::Group(cannons, "Cannon", {.anchor = side, .offset = {0, 100}}).Add<Particles>(confetti);
  }
  const auto fire = [&cannons] {
    for (Particles* cannon : cannons.GetAll<Particles>()) cannon->Play();
  };
  // Each play builds a new sequence. With 3 salvos the cannons fire at 0, 0.7 and 1.4 seconds, and
  // the sequence ends at 2.1.
  return cannons.Add<Feedback>([&cannons, fire, salvos] {
    const Tween show = tween::Sequence(cannons);
    for (int i = 0; i < salvos; ++i) show.AppendCallback(fire).AppendInterval(0.7f);
    return show;
  });
}

Text& AddRibbon(Object& parent, std::string text, Vec2 offset) {
  // Set 20 lower than the text, which brings the ribbon's band behind it.
  kit::Picture(parent, HudArt("ribbon"), {.offset = offset - Vec2(0, 20)});
  return kit::Label(parent, std::move(text), {.offset = offset, .size = {720, 130}}, kit::Sized(kit::kCaption, 100));
}

}  // namespace Harlune::Purrloop
