/*
 * Emits, moves and draws short-lived sprites. Play only adds to m_due, the number of particles
 * owed; OnUpdate ages the living ones, removes the expired and then emits one for each whole unit
 * owed. A particle keeps the values drawn at its birth, but gravity, drag, endScale and glow are
 * read from the style each frame and so affect living particles too.
 */
#include "engine/anim/particles.h"

#include "engine/base/random.h"
#include "engine/host/time.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

float Within(Vec2 range) { return Random::Cosmetic(range.x, range.y); }

template <class T>
const T& AnyOf(const std::vector<T>& items) {
  // The list must not be empty. The remainder keeps a draw that lands on the upper end inside the
  // list.
  return items[static_cast<std::size_t>(Random::Cosmetic(0, static_cast<float>(items.size()))) % items.size()];
}

}  // namespace

void Particles::Play() {
  m_emitting = style.rate > 0;
  m_due += static_cast<float>(style.burst);
}

void Particles::OnEnable() {
  if (style.playWhenEnabled) Play();
}

void Particles::OnDisable() {
  m_particles.clear();
  m_emitting = false;
  m_due = 0;
}

void Particles::Emit() {
  if (style.sprites.empty()) return;
  const float heading = Radians(Within(style.direction));
  m_particles.push_back({
      .sprite = AnyOf(style.sprites),
      .color = AnyOf(style.colors),
      .origin = GetObject().ToWorld().origin,
      .position = style.area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})},
      .velocity = Vec2(std::cos(heading), std::sin(heading)) * Within(style.speed),
      .age = 0,
      .life = Within(style.life),
      .scale = Within(style.scale),
      .angle = 0,
      .spin = Within(style.spin),
  });
}

void Particles::OnUpdate() {
  const float step = Time::Delta();
  for (Particle& particle : m_particles) {
    particle.age += step;
    particle.velocity.y -= style.gravity * step;
    // With a drag of 20 and a step of 0.1 the factor would be -1 and turn the particle round, so
    // it stops at 0.
    particle.velocity *= std::max(0.0f, 1 - style.drag * step);
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
  }
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // Fractions carry over to later frames. The cap limits catching up after a long frame: at a rate
  // of 50, a step of two seconds adds 5 particles, not 100.
  if (m_emitting) m_due += style.rate * std::min(step, 0.1f);
  for (; m_due >= 1; --m_due) Emit();
}

void Particles::Draw(Painter& painter) const {
  const Affine toWorld = painter.toWorld;
  for (const Particle& particle : m_particles) {
    if (!particle.sprite) continue;
    const float age = particle.age / particle.life;
    const float scale = particle.scale * Lerp(1.0f, style.endScale, age) * Clamp01(particle.age * 20 + 0.3f);
    // Combines the object's present axes with the origin stored at birth, so moving the object
    // leaves the particle behind while turning or scaling it still shows.
    painter.toWorld = Affine{toWorld.x, toWorld.y, particle.origin} *
                      Affine::Of(particle.position * painter.unit, particle.angle, Vec2(scale * painter.unit));
    painter.glow = style.glow;
    // Fades only in the last third of the life: at five sixths of it, half the alpha is left.
    painter.Draw(*particle.sprite, particle.sprite->PixelRect(),
                 particle.color.WithAlpha(particle.color.a * Clamp01((1 - age) * 3)));
  }
}

}  // namespace engine
