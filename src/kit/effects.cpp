/*
 * Attaches looping tweens, replayable animations and particle emitters to objects. PopIn and
 * Praise wrap their motion in an Animator state that builds a fresh tween each time it plays,
 * while Pulse, Hover and Spin start at once and loop without end. Cheer combines a hidden group,
 * two emitters and PopIn, so that activating the group sets off all of them.
 */
#include "kit/effects.h"

#include "engine/base/random.h"
#include "engine/storage/resources.h"
#include "kit/layout.h"

namespace Harlune::kit {
namespace {

const std::vector<Color> kFestive{kPink, kSun, kMint, kSky, kCoral};

void Swing(const Tween& tween) { tween.SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo); }

}  // namespace

void PopIn(Object& object, float seconds) {
  // The scale is copied now, so it has to be set before PopIn is called. Reading it at each play
  // could pick up a half-grown value from a pop that was cut short.
  const auto pop = [&object, seconds, scale = object.scale] {
    object.scale = Vec2(0);
    return tween::Scale(object, scale, seconds).SetEase(Ease::OutBack);
  };
  object.Add<Animator>().AddState("pop", pop).SetEntry("pop");
}

void Pulse(Object& object, float factor, float seconds) { Swing(tween::Scale(object, object.scale * factor, seconds)); }

void Hover(Object& object, float height, float seconds) {
  Swing(tween::LocalMoveY(object, object.position.y + height, seconds));
}

void Spin(Object& object, float secondsPerTurn) {
  // Linear easing keeps the speed even where one turn joins the next; the jump of 360 degrees
  // there can't be seen.
  tween::Rotate(object, object.rotation - 360, secondsPerTurn).SetEase(Ease::Linear).SetLoops(-1);
}

Animator& Praise(Text& word, const std::string& state, float rise) {
  Object& object = word.GetObject();
  object.SetActive(false);
  const auto pop = [&object, rise, y = object.position.y] {
    // The last play left the word raised and shrunk to nothing, so each play first restores the
    // start.
    object.position.y = y;
    object.scale = Vec2(0.6f);
    object.rotation = Random::Cosmetic(-8, 8);
    return tween::Sequence(object)
        .Append(tween::Scale(object, 1, 0.16f).SetEase(Ease::OutBack))
        .Join(tween::LocalMoveY(object, y + rise, 0.45f))
        .Append(tween::Scale(object, 0, 0.2f).SetEase(Ease::InBack));
  };
  return object.Add<Animator>().AddState(state, pop);
}

Object& Cheer(Object& screen, std::string text) {
  Object& finale = Group(screen, "Finale", kFill);
  finale.SetActive(false);
  ParticleStyle confetti = Confetti();
  // Two emitters of 50 make 100 pieces in all, against the 70 of a single Confetti.
  confetti.burst = 50;
  for (const float x : {-300.0f, 300.0f}) Emit(Group(finale, "Confetti", {.offset = {x, -250}}), confetti);
  Object& label = Label(finale, std::move(text), {.offset = {0, 300}}, Sized(kTitle, 170)).GetObject();
  label.rotation = 5;
  PopIn(label, 0.5f);
  return finale;
}

Particles& Emit(Object& object, ParticleStyle style) {
  style.playWhenEnabled = true;
  return object.Add<Particles>(std::move(style));
}

ParticleStyle Sparkles() {
  return {.sprites = {Resources::GetSprite("UI/sparkle")},
          .colors = {kSun, kCream, kPink},
          .burst = 12,
          .speed = {350, 750},
          .spin = {-200, 200},
          .drag = 4};
}

ParticleStyle Confetti() {
  return {.sprites = {Resources::GetSprite("UI/confetti"), Resources::GetSprite("UI/sparkle")},
          .colors = kFestive,
          .burst = 70,
          .area = {300, 0},
          .life = {1.6f, 2.6f},
          .speed = {900, 2300},
          .direction = {55, 125},
          .spin = {-400, 400},
          .endScale = 0.9f,
          .gravity = 1300,
          .drag = 1.6f};
}

ParticleStyle RisingNotes() {
  return {.sprites = {Resources::GetSprite("UI/note"), Resources::GetSprite("UI/notes")},
          .colors = kFestive,
          .burst = 1,
          .rate = 1.6f,
          .area = {160, 40},
          .life = {1.6f, 2.2f},
          .speed = {110, 190},
          .direction = {65, 115},
          .scale = {0.6f, 0.85f},
          .spin = {-25, 25},
          .endScale = 1.1f};
}

}  // namespace Harlune::kit
