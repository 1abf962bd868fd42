/*
 * Registers a template for each theme's bite effect under the path by which ThemeManager looks it
 * up. The sprites are fetched by the stored function when it fills an effect object, not at
 * registration.
 */
#include "modes/yumble/views/eat_effects.h"

#include "core/game_data_file_path.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "kit/effects.h"

namespace Harlune::Yumble {
namespace {

// Bits fly to both sides, clear of the face and of the food that comes next.
void Register(const std::string& theme, const std::vector<std::string>& bits, const std::vector<Color>& colors,
              float gravity) {
  const std::string path = GameDataFilePath::ThemeResourcePath(GameDataFilePath::THEME_EFFECT_TAKE_NOTE, theme);
  // Captures by value, because the function outlives this call and its arguments.
  Templates::Register(path, [=](Object& effect) {
    ParticleStyle style{.colors = colors,
                        .burst = 4,
                        .life = {0.45f, 0.7f},
                        .speed = {900, 1500},
                        .scale = {0.8f, 1.2f},
                        .spin = {-400, 400},
                        .gravity = gravity,
                        .drag = 3.5f};
    for (const std::string& bit : bits) style.sprites.push_back(Resources::GetSprite(bit));
    // Two emitters with a burst of 4 make 8 bits a bite, and the gap from 60 to 120 keeps the
    // middle free.
    for (const Vec2 direction : {Vec2(5, 60), Vec2(120, 175)}) {
      style.direction = direction;
      effect.Add<Particles>(style);
    }
  });
}

}  // namespace

void RegisterEatEffects() {
  const std::string folder = "Yumble/Textures/Effects/";
  // The bubble is listed twice to take two of the three sprite slots.
  Register("picnic", {folder + "bubble", folder + "bubble", folder + "fishbone"}, {kWhite, Color::Hex(0xBDE8FF)}, 1500);
  Register("bakery", {folder + "sprinkle", folder + "sprinkle", folder + "heart"}, {kit::kPink, kit::kSun, kit::kSky},
           1500);
  // Without gravity the sparkles are slowed by drag but don't fall.
  Register("night", {"UI/sparkle"}, {kit::kSun, kit::kMint, kWhite}, 0);
}

}  // namespace Harlune::Yumble
