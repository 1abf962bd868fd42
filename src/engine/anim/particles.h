#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Lengths are design pixels, angles degrees. A Vec2 marked "range" is drawn from anew for each particle.
struct ParticleStyle {
  std::vector<SpriteRef> sprites;
  std::vector<Color> colors{kWhite};
  int burst = 12;                // at each Play
  float rate = 0;                // per second, until Stop
  Vec2 area{0};                  // the box they start in
  Vec2 life{0.5f, 0.8f};         // range, seconds
  Vec2 speed{300, 600};          // range, per second
  Vec2 direction{0, 360};        // range; 90 is up
  Vec2 scale{0.7f, 1};           // range
  Vec2 spin{0};                  // range, per second
  float endScale = 0.5f;         // factor at the end of life
  float gravity = 0;             // downwards, per second squared
  float drag = 0;                // share of the speed lost per second
  bool glow = false;             // adds light
  bool playWhenEnabled = false;  // every time it becomes active
};

// Particles stay where they were emitted when the object moves on.
class Particles : public Renderer {
 public:
  explicit Particles(ParticleStyle style) : style(std::move(style)) {}

  void Play();
  void Stop() { m_emitting = false; }
  bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
  void Draw(Painter& painter) const override;

  ParticleStyle style;

 private:
  struct Particle {
    SpriteRef sprite;
    Color color;
    Vec2 origin, position, velocity;  // origin in the world, the others in pixels from it
    float age, life, scale, angle, spin;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Emit();

  std::vector<Particle> m_particles;
  bool m_emitting = false;
  float m_due = 0;
};

}  // namespace engine
